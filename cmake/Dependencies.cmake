# Everything comes from the Debian packages in scripts/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(GTest REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
pkg_check_modules(System REQUIRED IMPORTED_TARGET sdl2 glesv2 openal libcurl dbus-1 stb imgui)

add_library(hexfold_dependencies INTERFACE)
target_compile_definitions(hexfold_dependencies INTERFACE GLM_FORCE_CTOR_INIT)
target_link_libraries(hexfold_dependencies INTERFACE
  Boost::headers OpenSSL::Crypto ZLIB::ZLIB fmt::fmt nlohmann_json::nlohmann_json spdlog::spdlog PkgConfig::System)
target_link_options(hexfold_dependencies INTERFACE LINKER:--as-needed)
