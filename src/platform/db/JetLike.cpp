#include "JetLike.h"

#include <QChar>

#include <sqlite3.h>

namespace {

std::u32string toU32(const QString &s)
{
    std::u32string out;
    out.reserve(size_t(s.size()));
    for (const char32_t c : s.toUcs4())
        out.push_back(c);
    return out;
}

// Decodes UTF-8 leniently: a broken sequence yields U+FFFD and matching goes on.
template <typename Out>
void decodeUtf8(const unsigned char *s, int n, Out out)
{
    int i = 0;
    while (i < n) {
        const unsigned char b = s[i];
        if (b < 0x80) {
            out(char32_t(b));
            ++i;
            continue;
        }
        int len = 0;
        char32_t c = 0;
        if ((b & 0xE0) == 0xC0) { len = 2; c = b & 0x1F; }
        else if ((b & 0xF0) == 0xE0) { len = 3; c = b & 0x0F; }
        else if ((b & 0xF8) == 0xF0) { len = 4; c = b & 0x07; }
        if (len == 0 || i + len > n) {
            out(char32_t(0xFFFD));
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) { ok = false; break; }
            c = (c << 6) | (s[i + k] & 0x3F);
        }
        if (!ok) {
            out(char32_t(0xFFFD));
            ++i;
            continue;
        }
        out(c);
        i += len;
    }
}

} // namespace

char32_t JetPattern::fold(char32_t c)
{
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    return QChar::toCaseFolded(c);
}

std::u32string JetPattern::foldUtf8(const char *utf8, int length)
{
    std::u32string out;
    out.reserve(size_t(length));
    decodeUtf8(reinterpret_cast<const unsigned char *>(utf8), length, [&](char32_t c) { out.push_back(fold(c)); });
    return out;
}

JetPattern::JetPattern(const QString &pattern) { compile(toU32(pattern)); }

JetPattern::JetPattern(const std::u32string &pattern) { compile(pattern); }

void JetPattern::compile(const std::u32string &p)
{
    for (size_t i = 0; i < p.size(); ++i) {
        const char32_t c = p[i];
        Token t{Token::Literal, 0, false, {}};
        if (c == U'*') {
            if (!m_tokens.empty() && m_tokens.back().kind == Token::Star)
                continue; // "**" is "*"
            t.kind = Token::Star;
        } else if (c == U'?') {
            t.kind = Token::Any;
        } else if (c == U'#') {
            t.kind = Token::Digit;
        } else if (c == U'[') {
            const size_t close = p.find(U']', i + 1);
            if (close == std::u32string::npos) { // no closing bracket: an ordinary "["
                t.ch = fold(c);
            } else {
                size_t j = i + 1;
                t.kind = Token::Set;
                if (j < close && p[j] == U'!') {
                    t.negated = true;
                    ++j;
                }
                if (j == close && !t.negated) { // "[]" matches nothing at all: skip it
                    i = close;
                    continue;
                }
                while (j < close) {
                    char32_t lo = fold(p[j]);
                    char32_t hi = lo;
                    if (j + 2 < close && p[j + 1] == U'-') {
                        hi = fold(p[j + 2]);
                        j += 3;
                    } else {
                        ++j;
                    }
                    if (hi < lo)
                        std::swap(lo, hi);
                    t.ranges.emplace_back(lo, hi);
                }
                i = close;
            }
        } else {
            t.ch = fold(c);
        }
        m_tokens.push_back(std::move(t));
    }
}

bool JetPattern::matchToken(const Token &t, char32_t c) const
{
    switch (t.kind) {
    case Token::Literal: return t.ch == c;
    case Token::Any: return true;
    case Token::Digit: return c >= U'0' && c <= U'9';
    case Token::Set: {
        bool in = false;
        for (const auto &[lo, hi] : t.ranges)
            if (c >= lo && c <= hi) {
                in = true;
                break;
            }
        return in != t.negated;
    }
    case Token::Star: break;
    }
    return false;
}

bool JetPattern::matches(const std::u32string &s) const
{
    // Greedy matching with one back-track point: the last star seen.
    size_t ti = 0, si = 0;
    size_t starToken = std::u32string::npos, starText = 0;
    const size_t nt = m_tokens.size();
    while (si < s.size()) {
        if (ti < nt && m_tokens[ti].kind == Token::Star) {
            starToken = ti++;
            starText = si;
        } else if (ti < nt && matchToken(m_tokens[ti], s[si])) {
            ++ti;
            ++si;
        } else if (starToken != std::u32string::npos) {
            ti = starToken + 1;
            si = ++starText;
        } else {
            return false;
        }
    }
    while (ti < nt && m_tokens[ti].kind == Token::Star)
        ++ti;
    return ti == nt;
}

bool JetPattern::matches(const QString &text) const
{
    std::u32string folded = toU32(text);
    for (char32_t &c : folded)
        c = fold(c);
    return matches(folded);
}

bool jetLike(const QString &text, const QString &pattern) { return JetPattern(pattern).matches(text); }

namespace {

void jetLikeFunction(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const char *text = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    // One buffer serves every row of a statement (one thread runs the program).
    static std::u32string folded;
    folded.clear();
    decodeUtf8(reinterpret_cast<const unsigned char *>(text), sqlite3_value_bytes(argv[0]),
               [](char32_t c) { folded.push_back(JetPattern::fold(c)); });
    if (auto *cached = static_cast<JetPattern *>(sqlite3_get_auxdata(ctx, 1))) {
        sqlite3_result_int(ctx, cached->matches(folded) ? 1 : 0);
        return;
    }
    const char *p = reinterpret_cast<const char *>(sqlite3_value_text(argv[1]));
    std::u32string raw;
    decodeUtf8(reinterpret_cast<const unsigned char *>(p), sqlite3_value_bytes(argv[1]),
               [&](char32_t c) { raw.push_back(c); });
    auto *pattern = new JetPattern(raw);
    sqlite3_result_int(ctx, pattern->matches(folded) ? 1 : 0);
    // A constant pattern is kept for the rest of the statement; SQLite frees it.
    sqlite3_set_auxdata(ctx, 1, pattern, [](void *ptr) { delete static_cast<JetPattern *>(ptr); });
}

} // namespace

void registerJetLike(sqlite3 *db)
{
    sqlite3_create_function_v2(db, "jetlike", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                               jetLikeFunction, nullptr, nullptr, nullptr);
}
