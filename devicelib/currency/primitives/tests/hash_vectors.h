#pragma once
// Helpers shared by the hash tests of this folder: hexadecimal text and the
// line-based fixture files under data/ (written once by the generator
// scripts beside them).

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace hashtest {

inline std::vector<uint8_t> FromHex(const std::string& hex)
{
    std::vector<uint8_t> out;
    if (hex == "-")
        return out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
    return out;
}

inline std::string ToHex(const uint8_t* data, size_t length)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < length; ++i) {
        out.push_back(digits[data[i] >> 4]);
        out.push_back(digits[data[i] & 0x0f]);
    }
    return out;
}

inline std::string ToHex(const std::vector<uint8_t>& data)
{
    return ToHex(data.data(), data.size());
}

// Every non-empty line of data/<name>, split at blanks.
inline std::vector<std::vector<std::string>> ReadFields(const std::string& name)
{
    std::vector<std::vector<std::string>> rows;
    std::ifstream file("data/" + name);
    EXPECT_TRUE(file.good()) << "missing fixture data/" << name;
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        std::vector<std::string> row;
        std::string field;
        while (fields >> field)
            row.push_back(field);
        if (!row.empty())
            rows.push_back(row);
    }
    return rows;
}

} // namespace hashtest
