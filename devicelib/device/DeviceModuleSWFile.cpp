// The view-only device's file: the data folder, how device files are named,
// listed and removed, the document field by field, the encryption of the
// wallet list and its opening, and how a file is loaded and saved.
//
// Files are written whole and atomically (a temporary file beside the
// target, flushed to disk, then renamed over it) and readable by the user
// alone; the folders this code creates are the user's alone too (0700).

#include "devicelib/device/DeviceModuleSW.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <set>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <mbedtls/platform_util.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "shared/crypto/Aes256.h"
#include "shared/hash/Hashes.h"
#include "shared/tools/TSTools.h"

namespace {

constexpr mode_t kFolderMode = 0700;
// A device document is a few kilobytes; anything far larger is not one.
constexpr off_t kMaxDocumentSize = 16 * 1024 * 1024;

void DoubleSha256(const uint8_t* data, size_t length, uint8_t out[32])
{
    static const uint8_t kNothing = 0;
    uint8_t first[32];
    TSHash::Sha256(data != nullptr ? data : &kNothing, length, first);
    TSHash::Sha256(first, sizeof first, out);
    mbedtls_platform_zeroize(first, sizeof first);
}

// Comparison whose time does not depend on where the bytes differ.
bool SameBytes(const uint8_t* a, const uint8_t* b, size_t length)
{
    uint8_t difference = 0;
    for (size_t i = 0; i < length; ++i)
        difference |= static_cast<uint8_t>(a[i] ^ b[i]);
    return difference == 0;
}

std::string WithoutTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

bool IsFolder(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string HomeFolder()
{
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/')
        return home;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    if (size <= 0)
        size = 16384;
    std::vector<char> buffer(static_cast<size_t>(size));
    struct passwd entry;
    struct passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr
        || found->pw_dir == nullptr || found->pw_dir[0] != '/')
        return std::string();
    return found->pw_dir;
}

bool WriteAll(int fd, const char* data, size_t length)
{
    while (length > 0) {
        const ssize_t n = write(fd, data, length);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        length -= static_cast<size_t>(n);
    }
    return true;
}

// The whole text into the file, or the file as it was: the text goes to a
// temporary file in the same folder (created 0600, named with a leading "."
// so that the device listing skips it), is flushed to disk and then renamed
// over the target.
bool WriteFileAtomically(const std::string& path, const std::string& text)
{
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    if (base.empty())
        return false;
    std::string temporary = (slash == std::string::npos ? std::string() : folder) + "." + base + ".XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = fchmod(fd, S_IRUSR | S_IWUSR) == 0 && WriteAll(fd, text.data(), text.size()) && fsync(fd) == 0;
    if (close(fd) != 0)
        ok = false;
    if (ok && rename(temporary.c_str(), path.c_str()) != 0)
        ok = false;
    if (!ok) {
        const int failure = errno;
        unlink(temporary.c_str());
        errno = failure;
        return false;
    }
    // The rename itself reaches the disk with the folder.
    const int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        fsync(folderFd);
        close(folderFd);
    }
    return true;
}

bool ReadWholeFile(const std::string& path, std::string& text)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxDocumentSize) {
        close(fd);
        return false;
    }
    text.clear();
    char chunk[4096];
    for (;;) {
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            close(fd);
            return false;
        }
        if (n == 0)
            break;
        text.append(chunk, static_cast<size_t>(n));
        if (text.size() > static_cast<size_t>(kMaxDocumentSize)) {
            close(fd);
            return false;
        }
    }
    close(fd);
    return true;
}

std::string StringOf(const rapidjson::Value& value)
{
    return std::string(value.GetString(), value.GetStringLength());
}

// The member's string, when the object has it as a string.
const rapidjson::Value* StringMember(const rapidjson::Value& object, const char* name)
{
    const auto member = object.FindMember(name);
    if (member == object.MemberEnd() || !member->value.IsString())
        return nullptr;
    return &member->value;
}

std::vector<uint8_t> Capped(std::vector<uint8_t> bytes, size_t limit)
{
    if (bytes.size() > limit)
        bytes.resize(limit);
    return bytes;
}

rapidjson::Value StringValue(const std::string& text, rapidjson::Document::AllocatorType& allocator)
{
    return rapidjson::Value(text.data(), static_cast<rapidjson::SizeType>(text.size()), allocator);
}

// The internal name of a stored wallet type; empty when the table has no row
// for it (the loader then drops the wallet).
std::string StoredTypeName(walletTypeE type)
{
    const int row = TSTools::FindCurrency(type);
    return row < 0 ? std::string() : std::string(TSTools::cryptoDetails[row].cryptoId);
}

std::string DevicesFolder()
{
    const std::string folder = DeviceModuleSW::DataFolder();
    if (folder.empty())
        return std::string();
    return folder + DeviceModuleSW::kDevicesFolder + "/";
}

} // namespace

// --- the data folder ---------------------------------------------------------

std::string DeviceModuleSW::UserDataFolder()
{
    // The XDG base directory rules: a relative value is ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/')
        return WithoutTrailingSlashes(dataHome);
    const std::string home = HomeFolder();
    if (home.empty())
        return std::string();
    const std::string root = WithoutTrailingSlashes(home);
    return (root == "/" ? std::string() : root) + "/.local/share";
}

std::string DeviceModuleSW::DataFolder()
{
    // Computed once; the first call happens before devices are used from
    // more than one thread.
    static const std::string folder = [] {
        const std::string base = UserDataFolder();
        if (base.empty())
            return std::string();
        const std::string root = base == "/" ? std::string() : base;
        const std::string path = root + "/" + kMakerFolder + "/" + kProductFolder;
        MakePath(path);
        return path + "/";
    }();
    return folder;
}

void DeviceModuleSW::MakePath(const std::string& path)
{
    std::string accumulated;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string part = path.substr(start, end - start);
        // An empty first part is the root of an absolute path; other empty
        // parts (doubled slashes, the end) add nothing.
        if (!part.empty() || accumulated.empty()) {
            accumulated += part + "/";
            const std::string folder = WithoutTrailingSlashes(accumulated);
            if (folder != "/" && !IsFolder(folder))
                mkdir(folder.c_str(), kFolderMode);
        }
        start = end + 1;
    }
}

// --- names, listing, removal --------------------------------------------------

bool DeviceModuleSW::IsFileNameComponent(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos
           && name.find('\0') == std::string::npos;
}

bool DeviceModuleSW::IsNewDeviceName(const std::string& name)
{
    return IsFileNameComponent(name) && name.find('.') == std::string::npos;
}

std::vector<std::string> DeviceModuleSW::ViewOnlyDevices()
{
    std::vector<std::string> names;
    const std::string folder = DevicesFolder();
    if (folder.empty())
        return names;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr)
        return names;
    std::set<std::string> seen;
    while (const dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        name = name.substr(0, name.find('.'));
        // "a.ini" and its neighbours "a.ini.bak" or "a.old" name one device.
        if (name.empty() || !seen.insert(name).second)
            continue;
        names.push_back(std::move(name));
    }
    closedir(dir);
    return names;
}

bool DeviceModuleSW::RemoveViewOnlyDevice(const std::string& name)
{
    const std::string folder = DevicesFolder();
    if (folder.empty() || !IsFileNameComponent(name))
        return false;
    return unlink((folder + name + kDeviceFileSuffix).c_str()) == 0;
}

// --- seed ---------------------------------------------------------------------

bool DeviceModuleSW::NewRandomSeed()
{
    std::vector<uint8_t> seed(kSeedSize);
    size_t filled = 0;
    while (filled < seed.size()) {
        const ssize_t n = getrandom(seed.data() + filled, seed.size() - filled, 0);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            mbedtls_platform_zeroize(seed.data(), seed.size());
            return false;
        }
        filled += static_cast<size_t>(n);
    }
    if (!randSeed.empty())
        mbedtls_platform_zeroize(randSeed.data(), randSeed.size());
    randSeed = std::move(seed);
    uniqueId.assign(32, 0);
    DoubleSha256(randSeed.data(), randSeed.size(), uniqueId.data());
    return true;
}

// --- loading ------------------------------------------------------------------

bool DeviceModuleSW::LoadFile(const std::string& path)
{
    std::string text;
    if (!ReadWholeFile(path, text))
        return false;
    rapidjson::Document document;
    // The iterative parser keeps deeply nested input from exhausting the stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document.HasParseError())
        return false;
    return LoadDocument(document);
}

bool DeviceModuleSW::LoadDocument(const rapidjson::Value& document)
{
    if (!document.IsObject())
        return false;
    const auto general = document.FindMember("general");
    if (general == document.MemberEnd() || !general->value.IsObject())
        return false;

    wallets.clear();
    deviceData.clear();
    encryptedList.clear();

    const rapidjson::Value* userData = StringMember(general->value, "userData");
    label = userData ? Capped(TSTools::Base32Decode(StringOf(*userData)), kLabelMax) : std::vector<uint8_t>();

    if (const rapidjson::Value* seedText = StringMember(general->value, "randSeed")) {
        std::vector<uint8_t> decoded = TSTools::Base32Decode(StringOf(*seedText));
        // Whole 4-byte words only, at most the seed's 256.
        const size_t taken = std::min(decoded.size() / 4, kSeedSize / 4) * 4;
        std::vector<uint8_t> seed(kSeedSize, 0);
        std::copy_n(decoded.begin(), taken, seed.begin());
        mbedtls_platform_zeroize(decoded.data(), decoded.size());
        if (!randSeed.empty())
            mbedtls_platform_zeroize(randSeed.data(), randSeed.size());
        randSeed = std::move(seed);
        uniqueId.assign(32, 0);
        DoubleSha256(randSeed.data(), randSeed.size(), uniqueId.data());
    }

    // Files carry the counter at the top level, where they are written.
    const auto counter = document.FindMember("passId");
    if (counter != document.MemberEnd() && counter->value.IsUint() && counter->value.GetUint() <= 0xFF)
        passId = static_cast<uint8_t>(counter->value.GetUint());

    if (const rapidjson::Value* list = StringMember(document, "quorles"))
        encryptedList = TSTools::Base32Decode(StringOf(*list));

    if (const rapidjson::Value* id = StringMember(document, "uniqueID"))
        uniqueId = TSTools::DecodeHex(StringOf(*id));

    const auto entries = document.FindMember("deviceData");
    if (entries != document.MemberEnd() && entries->value.IsArray()) {
        for (const auto& element : entries->value.GetArray()) {
            if (!element.IsObject())
                continue;
            const rapidjson::Value* type = StringMember(element, "type");
            const rapidjson::Value* data = StringMember(element, "data");
            const auto id = element.FindMember("ID");
            if (!type || !data || id == element.MemberEnd() || !id->value.IsInt())
                continue;
            const std::string typeName = StringOf(*type);
            if (typeName.find('\0') != std::string::npos || TSTools::DeviceDataType(typeName) != DDT_certificate)
                continue;
            viewOnlyDeviceDataS entry;
            entry.type = DDT_certificate;
            entry.id = id->value.GetInt();
            entry.data = TSTools::Base32Decode(StringOf(*data));
            deviceData.push_back(std::move(entry));
        }
    }
    return true;
}

void DeviceModuleSW::LoadWalletList(const rapidjson::Value& value)
{
    if (!value.IsArray())
        return;
    wallets.clear();
    for (const auto& element : value.GetArray()) {
        if (!element.IsObject())
            continue;
        const rapidjson::Value* typeName = StringMember(element, "type");
        const rapidjson::Value* publicId = StringMember(element, "pubKey");
        if (!typeName || !publicId)
            continue;
        const std::string name = StringOf(*typeName);
        if (name.find('\0') != std::string::npos)
            continue;
        const walletTypeE type = WalletTypeFromName(name);
        if (type == static_cast<walletTypeE>(0xFFFFFFFF))
            continue;
        viewOnlyWalletS wallet;
        wallet.type = type;
        wallet.status = kSecureStatus;
        wallet.passId = 0;
        wallet.publicId = StringOf(*publicId);
        if (const rapidjson::Value* userData = StringMember(element, "userData"))
            wallet.userData = Capped(TSTools::Base32Decode(StringOf(*userData)), kUserDataMax);
        const auto extra = element.FindMember("extraFields");
        if (extra != element.MemberEnd() && extra->value.IsObject()) {
            for (const auto& field : extra->value.GetObject()) {
                if (field.value.IsString())
                    wallet.extraFields[StringOf(field.name)] = StringOf(field.value);
            }
        }
        wallets.push_back(std::move(wallet));
    }
}

// --- saving -------------------------------------------------------------------

std::string DeviceModuleSW::JsonText(const rapidjson::Value& value)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    std::string text(buffer.GetString(), buffer.GetSize());
    // The wallet list's plaintext passes through here.
    mbedtls_platform_zeroize(const_cast<char*>(buffer.GetString()), buffer.GetSize());
    return text;
}

std::vector<uint8_t> DeviceModuleSW::EncryptWalletList(const std::string& text) const
{
    if (moduleKey.size() != kKeySize || text.size() > 0xFFFFFF00u)
        return {};
    // Room for padding and check from the start: no reallocation leaves a
    // copy of the plaintext behind.
    const size_t padded = (text.size() + AES_BLOCKLEN - 1) / AES_BLOCKLEN * AES_BLOCKLEN;
    std::vector<uint8_t> result;
    result.reserve(padded + kCheckSize);
    result.assign(text.begin(), text.end());
    result.resize(padded, ' ');
    uint8_t check[32];
    DoubleSha256(result.data(), result.size(), check);

    static const uint8_t kZeroIv[AES_BLOCKLEN] = {};
    AES_ctx context;
    AES_init_ctx_iv(&context, moduleKey.data(), kZeroIv);
    AES_CBC_encrypt_buffer(&context, result.data(), static_cast<uint32_t>(result.size()));
    mbedtls_platform_zeroize(&context, sizeof context);

    result.insert(result.end(), check, check + kCheckSize);
    return result;
}

bool DeviceModuleSW::DecryptWalletList(const uint8_t key[32], std::vector<uint8_t>& plain) const
{
    const size_t size = encryptedList.size();
    if (size < AES_BLOCKLEN + kCheckSize || (size - kCheckSize) % AES_BLOCKLEN != 0 || size > 0xFFFFFF00u)
        return false;
    // One byte more than the plaintext, for the terminator of an in-place
    // parse: the buffer is never moved while it holds plaintext.
    plain.reserve(size - kCheckSize + 1);
    plain.assign(encryptedList.begin(), encryptedList.end() - kCheckSize);

    static const uint8_t kZeroIv[AES_BLOCKLEN] = {};
    AES_ctx context;
    AES_init_ctx_iv(&context, key, kZeroIv);
    AES_CBC_decrypt_buffer(&context, plain.data(), static_cast<uint32_t>(plain.size()));
    mbedtls_platform_zeroize(&context, sizeof context);

    uint8_t check[32];
    DoubleSha256(plain.data(), plain.size(), check);
    if (!SameBytes(check, encryptedList.data() + plain.size(), kCheckSize)) {
        mbedtls_platform_zeroize(plain.data(), plain.size());
        plain.clear();
        return false;
    }
    return true;
}

void DeviceModuleSW::SetModuleKey(const uint8_t key[32])
{
    if (!moduleKey.empty())
        mbedtls_platform_zeroize(moduleKey.data(), moduleKey.size());
    moduleKey.assign(key, key + kKeySize);
    uint8_t check[32];
    DoubleSha256(key, kKeySize, check);
    std::memcpy(&passwordCheck, check, sizeof passwordCheck);
    mbedtls_platform_zeroize(check, sizeof check);
}

bool DeviceModuleSW::OpenWalletList(const uint8_t* password, size_t length)
{
    uint8_t key[32];
    DoubleSha256(password, length, key);
    std::vector<uint8_t> plain;
    if (!DecryptWalletList(key, plain)) {
        mbedtls_platform_zeroize(key, sizeof key);
        return false;
    }
    SetModuleKey(key);
    mbedtls_platform_zeroize(key, sizeof key);

    // Parsed in place, so that the strings stay in the buffer wiped below.
    plain.push_back('\0');
    rapidjson::Document document;
    document.ParseInsitu<rapidjson::kParseIterativeFlag>(reinterpret_cast<char*>(plain.data()));
    if (!document.HasParseError())
        LoadWalletList(document);
    mbedtls_platform_zeroize(plain.data(), plain.size());
    return true;
}

std::string DeviceModuleSW::DocumentText(bool reencrypt, bool* ok)
{
    *ok = false;
    rapidjson::Document document(rapidjson::kObjectType);
    auto& allocator = document.GetAllocator();

    rapidjson::Value general(rapidjson::kObjectType);
    general.AddMember("userData", StringValue(TSTools::Base32Encode(label), allocator), allocator);
    document.AddMember("general", general, allocator);
    document.AddMember("passId", static_cast<unsigned>(passId), allocator);

    if (reencrypt) {
        rapidjson::Document list(rapidjson::kArrayType);
        auto& listAllocator = list.GetAllocator();
        for (const auto& wallet : wallets) {
            rapidjson::Value element(rapidjson::kObjectType);
            element.AddMember("pubKey", StringValue(wallet.publicId, listAllocator), listAllocator);
            element.AddMember("userData", StringValue(TSTools::Base32Encode(wallet.userData), listAllocator),
                              listAllocator);
            element.AddMember("type", StringValue(StoredTypeName(wallet.type), listAllocator), listAllocator);
            rapidjson::Value extra(rapidjson::kObjectType);
            for (const auto& [name, value] : wallet.extraFields)
                extra.AddMember(StringValue(name, listAllocator), StringValue(value, listAllocator), listAllocator);
            element.AddMember("extraFields", extra, listAllocator);
            list.PushBack(element, listAllocator);
        }
        std::string plain = JsonText(list);
        std::vector<uint8_t> encrypted = EncryptWalletList(plain);
        mbedtls_platform_zeroize(plain.data(), plain.size());
        if (encrypted.empty())
            return std::string();
        encryptedList = std::move(encrypted);
    }
    document.AddMember("quorles", StringValue(TSTools::Base32Encode(encryptedList), allocator), allocator);
    document.AddMember("uniqueID", StringValue(TSTools::MakeHex(uniqueId, false), allocator), allocator);

    rapidjson::Value entries(rapidjson::kArrayType);
    for (const auto& entry : deviceData) {
        const char* typeName = TSTools::DeviceDataName(entry.type);
        if (typeName == nullptr)
            continue;
        rapidjson::Value element(rapidjson::kObjectType);
        element.AddMember("type", rapidjson::Value(typeName, allocator), allocator);
        element.AddMember("ID", entry.id, allocator);
        element.AddMember("data", StringValue(TSTools::Base32Encode(entry.data), allocator), allocator);
        entries.PushBack(element, allocator);
    }
    document.AddMember("deviceData", entries, allocator);
    *ok = true;
    return JsonText(document);
}

std::string DeviceModuleSW::SaveFile(const std::string& path, bool* written)
{
    if (written)
        *written = false;
    bool built = false;
    std::string text = DocumentText(true, &built);
    if (!built || path.empty())
        return text;
    const bool ok = WriteFileAtomically(path, text);
    if (written)
        *written = ok;
    return std::string();
}

bool DeviceModuleSW::Save(bool reencrypt)
{
    if (filePath.empty())
        return false;
    bool built = false;
    const std::string text = DocumentText(reencrypt, &built);
    if (!built)
        return false;
    // A file is created only under a name that the listing shows whole.
    if (access(filePath.c_str(), F_OK) != 0 && !IsNewDeviceName(path)) {
        Log(1, "view-only device: a new device file needs a name without \".\"");
        return false;
    }
    if (!WriteFileAtomically(filePath, text)) {
        Log(1, std::string("view-only device: the device file could not be written: ") + std::strerror(errno));
        return false;
    }
    return true;
}
