# The programs look for content/ and baked/ beside their bin/, so that no path of this machine is compiled in.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${PROJECT_BINARY_DIR}/content SYMBOLIC)

# The debug interface's font.
foreach(face DejaVuSans DejaVuSans-Bold)
  configure_file(/usr/share/fonts/truetype/dejavu/${face}.ttf ${PROJECT_BINARY_DIR}/baked/fonts/${face}.ttf COPYONLY)
endforeach()
