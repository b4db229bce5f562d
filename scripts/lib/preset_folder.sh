# Sourced by the scripts that read what a build made (a program, a tool, programs.txt): the
# folder of a configure preset, which CMakePresets.json's base preset names after it,
# build/<preset>. Every build and test itself goes through the presets.
preset_folder() { printf 'build/%s\n' "$1"; }
