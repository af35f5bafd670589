#pragma once
// A reader of replay traces (JSON Lines, see docs/replay.md) for scenario
// tests: find events by name and pass records by pass or race frame, and
// read their fields by dotted key ("player.speed", "track.aheadList").
// A malformed line or a missing field is reported as a test failure.
#include <cstdint>
#include <string>
#include <vector>

struct TraceMember;

struct TraceValue {
    enum class Kind { Null, Boolean, Number, String, Array, Object };
    Kind kind = Kind::Null;
    std::string text;                  // a string's content, a number's digits, "true" / "false"
    std::vector<TraceValue> items;     // an array's items
    std::vector<TraceMember> members;  // an object's members, in order
};

struct TraceMember {
    std::string name;
    TraceValue value;
};

class TraceRecord {
public:
    TraceRecord(std::string line, TraceValue value);

    const std::string& Line() const { return line_; }
    bool Has(const std::string& path) const;
    int64_t Int(const std::string& path) const;
    double Number(const std::string& path) const;
    std::string String(const std::string& path) const;
    // An array of integers.
    std::vector<int64_t> Ints(const std::string& path) const;
    // An array of arrays of integers (the rival records).
    std::vector<std::vector<int64_t>> IntRows(const std::string& path) const;

    bool IsEvent() const { return Has("event"); }
    bool IsPassRecord() const { return !IsEvent() && Has("mode"); }
    bool IsEnd() const { return Has("exit"); }

private:
    const TraceValue* Find(const std::string& path) const;
    const TraceValue* Require(const std::string& path, TraceValue::Kind kind) const;

    std::string line_;
    TraceValue value_;
};

class Trace {
public:
    // One JSON object per line; blank lines are not expected.
    static Trace Parse(const std::string& text);

    const std::vector<TraceRecord>& Records() const { return records_; }
    // The events of one name, in order.
    std::vector<const TraceRecord*> Events(const std::string& name) const;
    // The first event of that name, or null.
    const TraceRecord* FirstEvent(const std::string& name) const;
    // Every event's name, in order.
    std::vector<std::string> EventNames() const;
    // Every event in order as "NAME=RESULT", or "NAME" where it has no result.
    std::vector<std::string> EventSummary() const;
    // The pass records of one mode ("title" or "race"), in order.
    std::vector<const TraceRecord*> PassRecords(const std::string& mode) const;
    // The record of pass P, or null.
    const TraceRecord* Pass(int32_t pass) const;
    // The race record of race frame N (from 1), or null.
    const TraceRecord* RaceFrame(int32_t frame) const;
    // The last line, {"exit":..,"passes":..,"raceFrames":..}; a failure if absent.
    const TraceRecord& End() const;

private:
    std::vector<TraceRecord> records_;
};
