# Copies the sample guideline schedule into the program folder only when no schedule file
# is there yet.
set(_have FALSE)
foreach(i 1 2 3 4 5)
  if(EXISTS ${DST}/nvqnoc${i})
    set(_have TRUE)
  endif()
endforeach()
if(NOT _have AND EXISTS ${SRC})
  file(GLOB _files ${SRC}/nvqnoc*)
  file(COPY ${_files} DESTINATION ${DST})
endif()
