# The png fuzz target's seeds: a few of the game's pictures as kelvarin-pic
# writes them, made from the pictures the build draws into
# <build>/fuzz-png-seeds/ by the target kelvarin_png_seeds. scripts/fuzz
# starts the fuzzer from them; the corpus test (tests/stress/) runs them.
set(KELVARIN_PNG_SEEDS ${CMAKE_BINARY_DIR}/fuzz-png-seeds)
# The fuzz programs and the tests may both be built: the target is made once.
include_guard(GLOBAL)
set(png_seeds)
foreach(id 116 142 150 167 201)
  set(seed ${KELVARIN_PNG_SEEDS}/pic-${id}.png)
  add_custom_command(OUTPUT ${seed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KELVARIN_PNG_SEEDS}
    # In the fuzz build the tool is instrumented; its leaks are not the reader's.
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:kelvarin-pic> decode ${CMAKE_BINARY_DIR}/assets/files/pic-${id}.pic ${seed}
    DEPENDS kelvarin-pic kelvarin_resources
    VERBATIM)
  list(APPEND png_seeds ${seed})
endforeach()
add_custom_target(kelvarin_png_seeds DEPENDS ${png_seeds})
