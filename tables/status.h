#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace reelcut {

/// Outcome of an operation that can fail; a failure carries the text the user is shown.
class [[nodiscard]] Status {
public:
    /// A successful outcome.
    static Status success() { return Status(); }
    /// A failed outcome with its user-facing message.
    static Status failure(std::string message) { return Status(std::move(message)); }

    bool ok() const { return !m_message.has_value(); }
    explicit operator bool() const { return ok(); }
    /// The user-facing message; empty on success.
    const std::string& message() const {
        static const std::string kEmpty;
        return m_message ? *m_message : kEmpty;
    }

private:
    Status() = default;
    explicit Status(std::string message) : m_message(std::move(message)) {}
    std::optional<std::string> m_message;
};

/// A value, or the failure that prevented it.
template <class T> class [[nodiscard]] Expected {
public:
    Expected(T value) : m_value(std::move(value)), m_status(Status::success()) {}
    Expected(Status failure) : m_status(std::move(failure)) { assert(!m_status.ok()); }

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& value() const& { return *m_value; }
    T& value() & { return *m_value; }
    T&& value() && { return std::move(*m_value); }
    const T& operator*() const& { return *m_value; }
    const T* operator->() const { return &*m_value; }
    const Status& status() const { return m_status; }
    const std::string& message() const { return m_status.message(); }

private:
    std::optional<T> m_value;
    Status m_status;
};

} // namespace reelcut
