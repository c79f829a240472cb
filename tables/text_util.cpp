// The table library's own helpers: case folding, trimming, line splitting and the one file reader.
#include "tables/text_util.h"

#include "tables/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace reelcut::detail {

namespace {

// Only the bytes 'A' to 'Z' are shifted, so 'Q' becomes 'q' while any byte of 0x80 or above, such
// as a UTF-8 lead or continuation byte, passes through unchanged.
char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    // Texts of different lengths can never match; the check also lets the loop index both views
    // with the same i.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    }
    return true;
}

std::string_view trim(std::string_view text) {
    // Only space and tab count as blank: CR, LF and other whitespace stay, and a text of blanks
    // alone trims to an empty view.
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<char32_t> decodeUtf8(std::string_view bytes, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    // The caller must keep at below bytes.size(): the lead byte is read without a bounds check.
    const unsigned lead = byte(at);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    std::size_t length = 0;
    char32_t c = 0;
    char32_t lowest = 0;
    // The lead byte's high bits give the length: 110xxxxx two bytes, 1110xxxx three, 11110xxx
    // four; a stray continuation byte (10xxxxxx) or 0xF8 and above fails here.
    if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, lowest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, lowest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, lowest = 0x10000;
    } else {
        return std::nullopt;
    }
    // A sequence cut short by the end of the input fails instead of reading past it.
    if (at + length > bytes.size())
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return std::nullopt;
        // Each continuation byte adds six bits: for C3 A9, c starts as 0x03 and becomes (0x03 <<
        // 6) | 0x29 = 0xE9.
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    // lowest rejects overlong forms: C0 80 decodes to 0, below 0x80. at is advanced only after
    // every check has passed.
    if (c < lowest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    at += length;
    return c;
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.emplace_back(text.substr(start, i - start));
            // CR LF is consumed as one line end and a lone CR or LF as one each, so "a\r\n\nb"
            // gives "a", "" and "b".
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    // After a final line end start equals the size, so "a\n" gives just "a"; empty text gives no
    // lines.
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

int readFile(const std::filesystem::path& path, std::string& bytes, std::uint64_t maxBytes) {
    // Cleared first, and appended to only by the read loop, so every non-zero return leaves bytes
    // empty.
    bytes.clear();
    const Expected<std::filesystem::path> followed = followOwnLinks(path);
    if (!followed)
        return kLinkOfAnotherUser;
    // A link planted in the place of the file found is not followed either.
    const int fd =
        ::open(followed->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
    if (fd < 0)
        return errno;
    // Every exit after a successful open goes through fail, which closes the descriptor and passes
    // the error on.
    const auto fail = [fd](int error) {
        ::close(fd);
        return error;
    };
    struct stat info {};
    // fstat on the open descriptor checks the very file that is then read, not whatever the path
    // names by then.
    if (::fstat(fd, &info) != 0)
        return fail(errno);
    if (!S_ISREG(info.st_mode))
        return fail(kNotRegularFile);
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes)
        return fail(kFileTooLarge);
    // Reserving the reported size avoids regrowth; the loop below still enforces the limit on what
    // is actually read.
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            // A read interrupted by a signal is retried rather than reported as a failure.
            if (errno == EINTR)
                continue;
            bytes.clear();
            return fail(errno);
        }
        if (got == 0)
            break;
        // The file may grow while it is read.
        if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
            bytes.clear();
            return fail(kFileTooLarge);
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return 0;
}

Status readFailure(const std::filesystem::path& path, int error, std::uint64_t maxBytes) {
    // The link check is repeated so the status names the link as it stands now; if it now
    // resolves, the failure is reported as EACCES.
    if (error == kLinkOfAnotherUser) {
        // Named as it stands now: the link and its owner.
        if (Expected<std::filesystem::path> followed = followOwnLinks(path); !followed)
            return followed.status();
        error = EACCES;
    }
    if (error == kNotRegularFile)
        return Status::failure(ErrorKind::FileNotRegular, {.path = path.string()});
    if (error == kFileTooLarge) {
        // The limit is reported in whole MiB by integer division: kMaxTableFileBytes, 32 MiB,
        // gives 32.
        return Status::failure(ErrorKind::FileTooLarge,
                               {.path = path.string(),
                                .maximum = static_cast<std::int64_t>(maxBytes / (1024 * 1024))});
    }
    return Status::failure(ErrorKind::FileUnreadable,
                           {.path = path.string(), .errorNumber = error});
}

std::string errnoText(int error) {
    // strerror is not thread-safe; strerror_r comes in two incompatible flavours, and the
    // overloads below pick whichever this C library provides.
    char buffer[256] = {};
    struct Pick {
        // The XSI strerror_r returns an int, 0 on success, and fills buf; the GNU one returns a
        // char* that may point elsewhere. Overload resolution on the return type picks the
        // matching result at compile time.
        static const char* result(int rc, const char* buf) {
            return rc == 0 ? buf : "Unknown error";
        }
        static const char* result(const char* text, const char*) { return text; }
    };
    return Pick::result(strerror_r(error, buffer, sizeof buffer), buffer);
}

} // namespace reelcut::detail
