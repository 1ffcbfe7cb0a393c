#pragma once
// Reads tests/data/ed25519_arith.txt (made by data/make_vectors.py): one case
// per line, an operation name followed by hexadecimal fields.

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ed25519test {

inline std::vector<uint8_t> Hex(const std::string& text)
{
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < text.size(); i += 2)
        out.push_back(uint8_t(std::stoi(text.substr(i, 2), nullptr, 16)));
    return out;
}

inline std::string ToHex(const uint8_t* data, size_t length)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < length; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

// Every case of one operation, each as its list of fields.
inline std::vector<std::vector<std::vector<uint8_t>>> Cases(const std::string& op)
{
    std::vector<std::vector<std::vector<uint8_t>>> cases;
    std::ifstream in("data/ed25519_arith.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name, field;
        fields >> name;
        if (name != op)
            continue;
        std::vector<std::vector<uint8_t>> row;
        while (fields >> field)
            row.push_back(Hex(field));
        cases.push_back(row);
    }
    return cases;
}

} // namespace ed25519test
