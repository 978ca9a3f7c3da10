// sounder: makes every sound of the game into a resource folder.
//   sounder <resource folder>
// The sounds come out sample for sample the same on every run, so the
// shipped files can be checked against the program that made them.

#include <filesystem>
#include <iostream>

#include "sounder/Sounds.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: sounder <resource folder>\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const std::vector<sounder::Sound> sounds = sounder::AllSounds();
    for (const sounder::Sound& sound : sounds) {
        if (!engine::audio::WriteWave(root / (sound.path + ".wav"), sounder::ToWave(sound.make()))) {
            return 1;
        }
    }
    std::cout << sounds.size() << " sounds made into " << root.string() << "\n";
    return 0;
}
