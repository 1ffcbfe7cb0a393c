// The update server's answer to an update check, whatever its bytes: the
// reader ends, refuses what is not JSON, offers nothing for what is no
// array or an empty one and leaves the caller's records alone then, and for
// an offer gives one line of notes per build, the first build's download
// path and a date that is either a calendar day or none.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <rapidjson/document.h>

#include "devicelib/api/tarvolib.h"

// The library's readers (WalletFirmware.cpp).
namespace WalletFirmwareReaders {
uint16_t ReadUpdateOffer(std::string_view answer, bool* offered, firmwareVersionS* version, std::string* path,
                         std::string* notes);
} // namespace WalletFirmwareReaders

namespace {

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string answer(reinterpret_cast<const char*>(data), size);
    bool offered = true;
    firmwareVersionS version{9, 9, 9, 9, 9, 9, 9, 9, 9};
    std::string path = "untouched";
    std::string notes = "untouched";
    const uint16_t status = WalletFirmwareReaders::ReadUpdateOffer(answer, &offered, &version, &path, &notes);
    Check(status == EC_NO_ERROR || status == EC_WRONG_CHECKSUM);
    if (status != EC_NO_ERROR || !offered) {
        Check(path == "untouched" && notes == "untouched" && version.major == 9 && version.year == 9);
        return 0;
    }
    rapidjson::Document document;
    document.Parse(answer.data(), answer.size());
    Check(!document.HasParseError() && document.IsArray() && !document.Empty());
    size_t lines = 0;
    for (const char c : notes)
        lines += c == '\n';
    size_t innerLines = 0;
    for (const auto& element : document.GetArray())
        if (element.IsObject() && element.HasMember("releaseNotesHtml") && element["releaseNotesHtml"].IsString()) {
            const auto& text = element["releaseNotesHtml"];
            for (size_t i = 0; i < text.GetStringLength(); ++i)
                innerLines += text.GetString()[i] == '\n';
        }
    Check(lines == document.Size() + innerLines);
    const auto& first = document[0];
    const bool hasPath = first.IsObject() && first.HasMember("path") && first["path"].IsString();
    Check(hasPath ? path == std::string(first["path"].GetString(), first["path"].GetStringLength()) : path.empty());
    const bool noDate = version.day == 0 && version.month == 0 && version.year == 0;
    Check(noDate || (version.day >= 1 && version.day <= 31 && version.month >= 1 && version.month <= 12));
    Check(version.protoMajor == 9 && version.viewOnly == 9);
    return 0;
}
