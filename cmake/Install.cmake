# The installed game finds share/hexfold/ from its own place, so the prefix may be moved.
install(TARGETS hexfold DESTINATION bin)
install(DIRECTORY content ${PROJECT_BINARY_DIR}/baked DESTINATION share/hexfold)
install(FILES packaging/hexfold.desktop DESTINATION share/applications)
install(FILES content/art/emblems/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME hexfold.svg)
install(FILES /usr/share/doc/fonts-manrope/copyright DESTINATION share/doc/hexfold RENAME Manrope-licence.txt)
install(FILES /usr/share/doc/fonts-dejavu-core/copyright DESTINATION share/doc/hexfold RENAME DejaVu-licence.txt)
