# How the code's folders see each other.

# kelvarin_headers(TARGET SCOPE FOLDER...): code built with TARGET (SCOPE as
# in target_include_directories) includes the headers of each FOLDER, a
# folder of the source tree, as "FOLDER/name.h". Each folder has an include
# root of its own in the build tree that links to its headers (not to those
# of its subfolders), so an include of a folder the target was not given
# does not compile.
function(kelvarin_headers target scope)
  foreach(folder ${ARGN})
    set(root ${CMAKE_BINARY_DIR}/include/${folder})
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/${folder} ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(header ${headers})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder}/${header} ${root}/${folder}/${header} SYMBOLIC)
    endforeach()
    target_include_directories(${target} ${scope} ${root})
  endforeach()
endfunction()

# The host a program runs over: the library that implements the port surface
# (port/host.h) which the platform stand-ins call. A program names it in
# its KELVARIN_HOST property, or takes its folder's (set_property(DIRECTORY
# ...)), or the headless host's, which the top folder names.
define_property(TARGET PROPERTY KELVARIN_HOST INHERITED
  BRIEF_DOCS "The host library a program runs over"
  FULL_DOCS "The library implementing port/host.h that the platform stand-ins of this program call.")
