# Warnings are set per target, never globally, so third-party code builds as it is.
option(KEYVANE_WARNINGS_AS_ERRORS "Fail the build on any warning in Keyvane's own code" OFF)

function(keyvane_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /permissive- $<$<BOOL:${KEYVANE_WARNINGS_AS_ERRORS}>:/WX>)
  else()
    # -Wcast-function-type: a window procedure or callback cast to the wrong calling
    # convention works on 64-bit Windows, which has one, and crashes on 32-bit Windows.
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
                                             -Wcast-function-type $<$<BOOL:${KEYVANE_WARNINGS_AS_ERRORS}>:-Werror>)
  endif()
endfunction()
