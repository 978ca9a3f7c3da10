// painter: draws every picture of the game into a resource folder.
//   painter <resource folder> [--sheet <contact sheet.png>]
// The pictures come out byte for byte the same on every run, so the shipped
// files can be checked against the program that made them.

#include <cstring>
#include <filesystem>
#include <iostream>

#include "painter/Picture.h"

int main(int argc, char** argv) {
    if (argc != 2 && !(argc == 4 && std::strcmp(argv[2], "--sheet") == 0)) {
        std::cerr << "usage: painter <resource folder> [--sheet <contact sheet.png>]\n";
        return 2;
    }
    auto supplies = painter::Supplies::Load();
    if (!supplies) {
        return 1;
    }
    const std::filesystem::path root = argv[1];
    const std::vector<painter::Picture> pictures = painter::AllPictures();
    for (const painter::Picture& picture : pictures) {
        if (!engine::WritePng(root / (picture.path + ".png"), painter::Draw(picture, *supplies))) {
            return 1;
        }
    }
    if (argc == 4 && !engine::WritePng(argv[3], painter::ContactSheet(pictures, *supplies))) {
        return 1;
    }
    std::cout << pictures.size() << " pictures drawn into " << root.string() << "\n";
    return 0;
}
