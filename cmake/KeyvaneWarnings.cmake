# Warnings are set per target, never globally, so third-party code builds as it is.
function(keyvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion)
endfunction()
