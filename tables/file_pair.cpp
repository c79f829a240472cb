#include "tables/file_pair.h"

#include "tables/atomic_file.h"
#include "tables/text_util.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace reelcut {

namespace {

std::function<int(PairStep)>& stepHook() {
    static std::function<int(PairStep)> hook;
    return hook;
}

/// The errno a test makes this step fail with; 0 when it runs.
int injected(PairStep step) {
    const auto& hook = stepHook();
    return hook ? hook(step) : 0;
}

Status cannotCreate(const std::filesystem::path& path, int error) {
    return Status::failure(ErrorKind::CannotCreateFile,
                           {.path = path.string(), .errorNumber = error});
}

std::filesystem::path previousOf(const std::filesystem::path& path) {
    std::filesystem::path previous = path;
    previous += kPreviousSuffix;
    return previous;
}

/// Reads what the file holds now; none when there is no file. Refuses a file that cannot be read
/// and one that is not what the caller read.
Expected<std::optional<std::string>> readOld(const PairFile& file, PairStep step,
                                             std::uint64_t maxBytes) {
    std::string bytes;
    int error = injected(step);
    if (error == 0) {
        error = detail::readFile(file.path, bytes, maxBytes);
    }
    if (error == ENOENT) {
        return std::optional<std::string>(); // a file that vanished holds nothing to keep
    }
    if (error != 0) {
        return detail::readFailure(file.path, error, maxBytes);
    }
    // Another program's file: changed, or made where there was none.
    if (file.expected && stampOfBytes(bytes) != *file.expected) {
        return Status::failure(ErrorKind::ChangedByAnotherProgram, {.path = file.path.string()});
    }
    return std::optional<std::string>(std::move(bytes));
}

Status keepOld(const PairFile& file, const std::optional<std::string>& old, PairStep step) {
    if (const int error = injected(step); error != 0) {
        return cannotCreate(previousOf(file.path), error);
    }
    if (!old) {
        return Status::success();
    }
    return writeFileAtomically(previousOf(file.path), *old);
}

Expected<std::optional<StagedFile>> stageNew(const PairFile& file, PairStep step) {
    if (const int error = injected(step); error != 0) {
        return cannotCreate(file.path, error);
    }
    if (!file.data) {
        return std::optional<StagedFile>();
    }
    Expected<StagedFile> staged = StagedFile::stage(file.path, *file.data);
    if (!staged) {
        return staged.status();
    }
    return std::optional<StagedFile>(std::move(staged).value());
}

/// Puts the new version in place, or removes the file when there is none.
Status replace(const PairFile& file, std::optional<StagedFile>& staged, PairStep step) {
    if (const int error = injected(step); error != 0) {
        return cannotCreate(file.path, error);
    }
    if (staged) {
        return staged->commit();
    }
    if (::unlink(resolveLinks(file.path).c_str()) != 0 && errno != ENOENT) {
        return cannotCreate(file.path, errno);
    }
    return Status::success();
}

/// Puts a replaced file back as it was: its old bytes written in its place, else its ".prev"
/// renamed there; a file that did not exist is removed.
Status restore(const PairFile& file, const std::optional<std::string>& old) {
    if (const int error = injected(PairStep::RestoreFirst); error != 0) {
        return cannotCreate(file.path, error);
    }
    const std::filesystem::path target = resolveLinks(file.path);
    if (!old) {
        if (::unlink(target.c_str()) != 0 && errno != ENOENT) {
            return cannotCreate(file.path, errno);
        }
        return Status::success();
    }
    Status written = writeFileAtomically(file.path, *old);
    if (written) {
        return written;
    }
    // Needs no room on the disk: the copy kept a moment ago takes the file's place.
    if (::rename(previousOf(file.path).c_str(), target.c_str()) == 0) {
        return Status::success();
    }
    return written;
}

} // namespace

void setPairStepHook(std::function<int(PairStep)> hook) {
    stepHook() = std::move(hook);
}

Expected<PairPrevious> writeFilePair(const PairFile& first, const PairFile& second,
                                     std::uint64_t maxBytes) {
    auto oldFirst = readOld(first, PairStep::ReadFirst, maxBytes);
    if (!oldFirst) {
        return oldFirst.status();
    }
    auto oldSecond = readOld(second, PairStep::ReadSecond, maxBytes);
    if (!oldSecond) {
        return oldSecond.status();
    }
    std::error_code ec;
    if (std::filesystem::equivalent(first.path, second.path, ec)) {
        return Status::failure("\"" + first.path.string() + "\" and \"" + second.path.string() +
                               "\" are the same file: it cannot hold both");
    }
    if (Status kept = keepOld(first, *oldFirst, PairStep::KeepFirst); !kept) {
        return kept;
    }
    if (Status kept = keepOld(second, *oldSecond, PairStep::KeepSecond); !kept) {
        return kept;
    }
    auto stagedFirst = stageNew(first, PairStep::StageFirst);
    if (!stagedFirst) {
        return stagedFirst.status();
    }
    auto stagedSecond = stageNew(second, PairStep::StageSecond);
    if (!stagedSecond) {
        return stagedSecond.status();
    }
    if (Status replaced = replace(first, stagedFirst.value(), PairStep::ReplaceFirst); !replaced) {
        return replaced;
    }
    if (Status replaced = replace(second, stagedSecond.value(), PairStep::ReplaceSecond);
        !replaced) {
        if (Status restored = restore(first, *oldFirst); !restored) {
            return Status::failure(ErrorKind::PairHalfReplaced, {.path = first.path.string()},
                                   replaced);
        }
        return replaced;
    }
    return PairPrevious{std::move(oldFirst).value(), std::move(oldSecond).value()};
}

} // namespace reelcut
