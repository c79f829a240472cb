// A failure made from its kind and values, its English text filled from the one table of templates.
#include "tables/status.h"

#include "tables/error_messages.h"

namespace reelcut {

Status Status::failure(std::string message) {
    return Status(Failure{ErrorKind::Other, {}, nullptr, std::move(message)});
}

Status Status::failure(ErrorKind kind, ErrorValues values) {
    assert(kind != ErrorKind::None && kind != ErrorKind::Other);
    std::string message = englishErrorText(kind, values, nullptr);
    return Status(Failure{kind, std::move(values), nullptr, std::move(message)});
}

Status Status::failure(ErrorKind kind, ErrorValues values, Status inner) {
    auto placed = std::make_shared<const Status>(std::move(inner));
    std::string message = englishErrorText(kind, values, placed.get());
    return Status(Failure{kind, std::move(values), std::move(placed), std::move(message)});
}

const ErrorValues& Status::values() const {
    static const ErrorValues kNone;
    return m_failure ? m_failure->values : kNone;
}

const std::string& Status::message() const {
    static const std::string kEmpty;
    return m_failure ? m_failure->message : kEmpty;
}

} // namespace reelcut
