#pragma once
// A small valid glTF file as JSON, one triangle with normals and colours in an
// embedded buffer, for tests to spoil one way at a time and write to disk.

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace model_test {

inline std::string Base64(const std::vector<unsigned char>& bytes) {
    static const char* const digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const uint32_t chunk = (uint32_t{bytes[i]} << 16) |
                               (i + 1 < bytes.size() ? uint32_t{bytes[i + 1]} << 8 : 0u) |
                               (i + 2 < bytes.size() ? uint32_t{bytes[i + 2]} : 0u);
        text += digits[(chunk >> 18) & 63];
        text += digits[(chunk >> 12) & 63];
        text += i + 1 < bytes.size() ? digits[(chunk >> 6) & 63] : '=';
        text += i + 2 < bytes.size() ? digits[chunk & 63] : '=';
    }
    return text;
}

inline void AppendFloats(std::vector<unsigned char>& bytes, std::initializer_list<float> values) {
    for (float v : values) {
        const size_t at = bytes.size();
        bytes.resize(at + 4);
        std::memcpy(bytes.data() + at, &v, 4);
    }
}

// The triangle (0,0,0), (1,0,0), (0,1,0) in glTF space, counter-clockwise
// seen from +Z, normals +Z; colours linear 0.214 (screen 0.5) grey,
// red and blue; indices 0 1 2 as unsigned shorts. Buffer layout: positions
// at 0, normals at 36, colours at 72 (floats, VEC3), indices at 108.
struct Triangle {
    std::vector<unsigned char> buffer;
    nlohmann::json gltf;

    Triangle() {
        AppendFloats(buffer, {0, 0, 0, 1, 0, 0, 0, 1, 0});
        AppendFloats(buffer, {0, 0, 1, 0, 0, 1, 0, 0, 1});
        AppendFloats(buffer, {0.214041f, 0.214041f, 0.214041f, 1, 0, 0, 0, 0, 1});
        for (uint16_t index : {uint16_t{0}, uint16_t{1}, uint16_t{2}, uint16_t{0}}) {  // the last pads to 4
            const size_t at = buffer.size();
            buffer.resize(at + 2);
            std::memcpy(buffer.data() + at, &index, 2);
        }
        gltf = {
            {"asset", {{"version", "2.0"}}},
            {"scene", 0},
            {"scenes", {{{"nodes", {0, 1}}}}},
            {"nodes",
             {{{"name", "Body"}, {"mesh", 0}, {"translation", {2, 0, 0}}},
              {{"name", "Room.Kitchen"}, {"translation", {1, 2, 3}}}}},
            {"meshes",
             {{{"primitives",
                {{{"attributes", {{"POSITION", 0}, {"NORMAL", 1}, {"COLOR_0", 2}}},
                  {"indices", 3},
                  {"mode", 4}}}}}}},
            {"accessors",
             {{{"bufferView", 0},
               {"componentType", 5126},
               {"count", 3},
               {"type", "VEC3"},
               {"min", {0, 0, 0}},
               {"max", {1, 1, 0}}},
              {{"bufferView", 1}, {"componentType", 5126}, {"count", 3}, {"type", "VEC3"}},
              {{"bufferView", 2}, {"componentType", 5126}, {"count", 3}, {"type", "VEC3"}},
              {{"bufferView", 3}, {"componentType", 5123}, {"count", 3}, {"type", "SCALAR"}}}},
            {"bufferViews",
             {{{"buffer", 0}, {"byteOffset", 0}, {"byteLength", 36}},
              {{"buffer", 0}, {"byteOffset", 36}, {"byteLength", 36}},
              {{"buffer", 0}, {"byteOffset", 72}, {"byteLength", 36}},
              {{"buffer", 0}, {"byteOffset", 108}, {"byteLength", 6}}}},
        };
        EmbedBuffer();
    }

    // Puts the buffer (as it is now) into the file as a data address.
    void EmbedBuffer() {
        gltf["buffers"] = {{{"byteLength", buffer.size()},
                            {"uri", "data:application/octet-stream;base64," + Base64(buffer)}}};
    }
    void SetFloat(size_t byteOffset, float value) {
        std::memcpy(buffer.data() + byteOffset, &value, 4);
        EmbedBuffer();
    }
    void SetIndex(size_t which, uint16_t value) {
        std::memcpy(buffer.data() + 108 + which * 2, &value, 2);
        EmbedBuffer();
    }
    void Write(const std::filesystem::path& file) const { std::ofstream(file) << gltf.dump(1); }
    // As a binary file (.glb): a header, the JSON chunk (the buffer without an
    // address) and the buffer's chunk, each padded to 4 bytes.
    void WriteBinary(const std::filesystem::path& file) const {
        nlohmann::json text = gltf;
        text["buffers"] = {{{"byteLength", buffer.size()}}};
        std::string json = text.dump();
        json.resize((json.size() + 3) / 4 * 4, ' ');
        std::vector<unsigned char> bin = buffer;
        bin.resize((bin.size() + 3) / 4 * 4, 0);
        std::ofstream out(file, std::ios::binary);
        const auto word = [&out](uint32_t value) { out.write(reinterpret_cast<const char*>(&value), 4); };
        out.write("glTF", 4);
        word(2);
        word(static_cast<uint32_t>(12 + 8 + json.size() + 8 + bin.size()));
        word(static_cast<uint32_t>(json.size()));
        out.write("JSON", 4);
        out.write(json.data(), static_cast<std::streamsize>(json.size()));
        word(static_cast<uint32_t>(bin.size()));
        out.write("BIN\0", 4);
        out.write(reinterpret_cast<const char*>(bin.data()), static_cast<std::streamsize>(bin.size()));
    }
};

}  // namespace model_test
