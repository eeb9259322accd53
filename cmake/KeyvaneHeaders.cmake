# Gives `target`'s users an include folder that holds only `folder` (a link to its sources),
# so that "folder/Name.h" resolves for them and the rest of the repository does not.
function(keyvane_export_folder target folder)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${root})
  if(NOT EXISTS ${root}/${folder})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} RESULT failed SYMBOLIC)
    if(failed)
      # Windows without the right to make links: the repository's root, as it has to be.
      message(STATUS "No link for ${folder} (${failed}): ${target} exports the repository's root")
      set(root ${PROJECT_SOURCE_DIR})
    endif()
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
