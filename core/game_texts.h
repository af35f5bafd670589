/*
 * Holds the wide-character strings for window naming, error messages and resource lookups as
 * inline constants, so every source file that includes them shares one definition.
 */
#pragma once
// The program's constant texts.
#include "port/wince.h"

inline constexpr LPCWSTR kWindowClassName = L"Kelvarin";
inline constexpr LPCWSTR kWindowTitle = L"Kelvarin";
inline constexpr LPCWSTR kErrorCaption = L"Kelvarin Error...";
// LoadPicture hands this to FindResourceW as the resource type; if it differs from the type the
// pictures are stored under, the lookup finds nothing and loading returns false.
inline constexpr LPCWSTR kPictureType = L"PIC";
inline constexpr LPCWSTR kMusicType = L"MOD";

inline constexpr LPCWSTR kEnvironmentCreationError = L"An error has been encountered\nduring environment creation...";
inline constexpr LPCWSTR kRacerCreationError = L"An error has been encountered\nduring racer creation...";
inline constexpr LPCWSTR kRivalsCreationError = L"An error has been encountered\nduring rivals creation...";
inline constexpr LPCWSTR kGameCreationError = L"An error has been encountered\nduring game creation...";
inline constexpr LPCWSTR kGameInputError = L"An error has been encountered\nduring game input...";
inline constexpr LPCWSTR kGameGfxError = L"An error has been encountered\nduring game gfx...";
