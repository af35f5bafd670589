// The error box: the text goes to the browser's console and into the page,
// where it stays (the game goes on to end, as it does after the box).
#include <emscripten.h>

#include <cstdio>

#include "port/host.h"

namespace {

EM_JS(void, PageShowError, (const char* caption, const char* text),
      { Module.page.showError(UTF8ToString(caption), UTF8ToString(text)); });

}  // namespace

void HostShowError(const char* caption, const char* text) {
    std::fprintf(stderr, "%s\n%s\n", caption, text);
    PageShowError(caption, text);
}
