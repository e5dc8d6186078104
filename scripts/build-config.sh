# The optimised build's folder and configuration, in one place: the run, season and test
# commands all build build/release through configure_release, so whichever of them runs
# first builds what the others use, and none recompiles what another built. The settings are
# CMake's defaults too (CMakeLists.txt, cmake/Layers.cmake), so a bare `cmake -S . -B build`
# builds the same way; only the warnings as errors are asked for here.
# Sourced by scripts/run.sh, scripts/season.sh and scripts/test.sh (from the source tree's top).

release_dir=build/release

# configure_release [extra cache settings...]: configures build/release. The extras are the
# test command's place for its temporary leagues, which changes no compile.
configure_release() {
  cmake -S . -B "$release_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTF_WARNINGS_AS_ERRORS=ON "$@"
}
