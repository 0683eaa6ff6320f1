#pragma once

#include "DbError.h"

#include <type_traits>
#include <utility>
#include <variant>

// What a call on the catalogue gives back: its value, or the engine's error that kept it
// from one. The error travels with the answer, so no caller reads it back from the
// connection afterwards, where a later statement may already have replaced it. A result
// that is not looked at is a fault the compiler reports.
template<typename T> class [[nodiscard]] Result
{
public:
    Result(T value) : m_state(std::move(value)) {}
    Result(DbError error) : m_state(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(m_state); }
    // Not for a yes-or-no answer: `if (!exists)` would read "could not ask" where "no" was
    // meant. Such a result says ok() and *value apart.
    explicit operator bool() const requires(!std::is_same_v<T, bool>) { return ok(); }

    // The value; only when ok().
    const T &value() const & { return std::get<T>(m_state); }
    T &value() & { return std::get<T>(m_state); }
    T &&value() && { return std::get<T>(std::move(m_state)); }
    const T &operator*() const & { return value(); }
    T &operator*() & { return value(); }
    const T *operator->() const { return &value(); }
    T *operator->() { return &value(); }

    // The value, or `fallback` where the error needs no telling.
    T value_or(T fallback) const & { return ok() ? value() : std::move(fallback); }
    T value_or(T fallback) && { return ok() ? std::move(*this).value() : std::move(fallback); }

    // The engine's error; no error when ok().
    DbError error() const { return ok() ? DbError() : std::get<DbError>(m_state); }

    // Alike when both hold equal values, or both the same engine error.
    friend bool operator==(const Result &a, const Result &b)
    {
        if (a.ok() != b.ok())
            return false;
        return a.ok() ? a.value() == b.value() : a.error().number == b.error().number;
    }

private:
    std::variant<T, DbError> m_state;
};

// A call that gives back no value: done, or the engine's error.
class [[nodiscard]] Outcome
{
public:
    Outcome() = default;
    Outcome(DbError error) : m_error(std::move(error)) {}

    bool ok() const { return !m_error.isError(); }
    explicit operator bool() const { return ok(); }
    const DbError &error() const { return m_error; }

private:
    DbError m_error;
};
