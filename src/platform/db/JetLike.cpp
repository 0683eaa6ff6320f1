#include "JetLike.h"

#include <QChar>
#include <QMultiHash>
#include <QStringList>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <string_view>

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
template<typename Out> void decodeUtf8(const unsigned char *s, int n, Out out)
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
        if ((b & 0xE0) == 0xC0) {
            len = 2;
            c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            len = 3;
            c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            len = 4;
            c = b & 0x07;
        }
        if (len == 0 || i + len > n) {
            out(char32_t(0xFFFD));
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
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

    // The runs of plain characters between the stars, when there is nothing else.
    bool inRun = false;
    for (const Token &t : m_tokens) {
        if (t.kind == Token::Star) {
            inRun = false;
        } else if (t.kind == Token::Literal) {
            if (!inRun)
                m_runs.emplace_back();
            m_runs.back().push_back(t.ch);
            inRun = true;
        } else {
            m_runsOnly = false;
        }
    }
    m_leadingStar = !m_tokens.empty() && m_tokens.front().kind == Token::Star;
    m_trailingStar = !m_tokens.empty() && m_tokens.back().kind == Token::Star;
    for (const std::u32string &run : m_runs) {
        std::string ascii;
        for (const char32_t c : run) {
            if (c >= 0x80)
                m_runsAreAscii = false;
            if (c == U'k' || c == U's')
                m_runsFoldedOnto = true;
            ascii.push_back(char(c));
        }
        m_asciiRuns.push_back(std::move(ascii));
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

template<typename Char> bool JetPattern::matchTokens(std::basic_string_view<Char> s) const
{
    // Greedy matching with one back-track point: the last star seen.
    size_t ti = 0, si = 0;
    size_t starToken = std::string::npos, starText = 0;
    const size_t nt = m_tokens.size();
    while (si < s.size()) {
        if (ti < nt && m_tokens[ti].kind == Token::Star) {
            starToken = ti++;
            starText = si;
        } else if (ti < nt && matchToken(m_tokens[ti], char32_t(s[si]))) {
            ++ti;
            ++si;
        } else if (starToken != std::string::npos) {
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

namespace {

char foldedByte(char b) { return (b >= 'A' && b <= 'Z') ? char(b + 32) : b; }

// Whether the bytes are all ASCII, eight at a time.
bool allAscii(const char *text, size_t length)
{
    size_t i = 0;
    for (; i + 8 <= length; i += 8) {
        quint64 word;
        memcpy(&word, text + i, 8);
        if (word & 0x8080808080808080ULL)
            return false;
    }
    for (; i < length; ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80)
            return false;
    return true;
}

// `run` (folded) stands at `at` of the text, each byte of the text folded as compared.
bool runAt(std::string_view text, size_t at, const std::string &run)
{
    if (at + run.size() > text.size())
        return false;
    for (size_t i = 0; i < run.size(); ++i)
        if (foldedByte(text[at + i]) != run[i])
            return false;
    return true;
}

// Where `run` (folded, not empty) first stands in the text at or after `from`; npos when
// nowhere.
size_t findRun(std::string_view text, const std::string &run, size_t from)
{
    const char first = run.front();
    const char other = (first >= 'a' && first <= 'z') ? char(first - 32) : first;
    for (size_t at = from; at + run.size() <= text.size(); ++at)
        if ((text[at] == first || text[at] == other) && runAt(text, at, run))
            return at;
    return std::string_view::npos;
}

// How a run is compared with a text: the text folded already, or a UTF-8 text of which
// each byte is folded as it is compared (the runs all ASCII).
struct Folded
{
    template<typename Char>
    static bool at(std::basic_string_view<Char> text, size_t at, const std::basic_string<Char> &run)
    {
        return text.substr(at, run.size()) == run;
    }
    template<typename Char>
    static size_t find(std::basic_string_view<Char> text, const std::basic_string<Char> &run, size_t from)
    {
        return text.find(run, from);
    }
};

struct FoldedAsCompared
{
    static bool at(std::string_view text, size_t at, const std::string &run) { return runAt(text, at, run); }
    static size_t find(std::string_view text, const std::string &run, size_t from) { return findRun(text, run, from); }
};

} // namespace

template<typename Compare, typename Char>
bool JetPattern::matchRuns(std::basic_string_view<Char> text, const std::vector<std::basic_string<Char>> &runs) const
{
    // Without a leading star the first run begins the text, without a trailing star the last
    // ends it; the runs between are found left to right, each as early as it occurs, which
    // leaves the most room for the runs after it.
    size_t first = 0;
    size_t last = runs.size();
    size_t at = 0;
    size_t end = text.size();
    if (!m_leadingStar) {
        if (runs.empty())
            return text.empty(); // the empty pattern
        if (!Compare::at(text, 0, runs.front()))
            return false;
        at = runs.front().size();
        first = 1;
        if (!m_trailingStar && runs.size() == 1)
            return at == end; // no star at all: the whole text
    }
    if (!m_trailingStar && last > first) {
        const auto &tail = runs[last - 1];
        if (tail.size() > end - at || !Compare::at(text, end - tail.size(), tail))
            return false;
        end -= tail.size();
        --last;
    }
    const std::basic_string_view<Char> inside = text.substr(0, end);
    for (size_t i = first; i < last; ++i) {
        const size_t found = Compare::find(inside, runs[i], at);
        if (found == std::basic_string_view<Char>::npos)
            return false;
        at = found + runs[i].size();
    }
    return true;
}

template<typename Char> bool JetPattern::matchFolded(std::basic_string_view<Char> text) const
{
    if (!m_runsOnly)
        return matchTokens(text);
    if constexpr (sizeof(Char) == 1) {
        // A run holding a character beyond ASCII never occurs in a text of ASCII alone.
        return m_runsAreAscii && matchRuns<Folded>(text, m_asciiRuns);
    } else {
        return matchRuns<Folded>(text, m_runs);
    }
}

bool JetPattern::matchesUtf8(const char *utf8, int length) const
{
    // A pattern of plain ASCII runs between stars (what a collector types mostly) is sought
    // in the text as it is: no character beyond ASCII folds to one of its characters, save
    // to a k or an s, which only a text of ASCII alone rules out.
    if (m_runsOnly && m_runsAreAscii && length >= 0 && (!m_runsFoldedOnto || allAscii(utf8, size_t(length))))
        return matchRuns<FoldedAsCompared>(std::string_view(utf8, size_t(length)), m_asciiRuns);
    // Most stored text is plain ASCII: it is folded byte by byte into a buffer and matched
    // as bytes. Any other text is decoded and folded character by character.
    thread_local std::string ascii;
    ascii.resize(size_t(qMax(length, 0)));
    unsigned char seen = 0;
    for (int i = 0; i < length; ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        seen |= b;
        ascii[size_t(i)] = (b >= 'A' && b <= 'Z') ? char(b + 32) : char(b);
    }
    if (!(seen & 0x80))
        return matchFolded(std::string_view(ascii));
    thread_local std::u32string folded;
    folded.clear();
    decodeUtf8(reinterpret_cast<const unsigned char *>(utf8), length, [](char32_t c) { folded.push_back(fold(c)); });
    return matchFolded(std::u32string_view(folded));
}

bool JetPattern::matches(const QString &text) const
{
    const QByteArray utf8 = text.toUtf8();
    return matchesUtf8(utf8.constData(), int(utf8.size()));
}

bool jetLike(const QString &text, const QString &pattern) { return JetPattern(pattern).matches(text); }

// The range of NOCASE values that begin with `run`.
static NoCaseRange startingWith(QString run)
{
    QString to = run;
    to.back() = QChar(char16_t(to.back().unicode() + 1));
    return NoCaseRange{std::move(run), std::move(to)};
}

// Every character that folds as c does, c among them, as a NOCASE index tells them apart
// (an ASCII letter in lower case), in code order; none when one of them lies beyond the
// characters a one-character range can be written for.
static QList<char16_t> spellingsOf(char16_t c)
{
    // Built once: each folded form with the characters that fold to it, where there are
    // several.
    static const QMultiHash<char32_t, char16_t> byFold = [] {
        QMultiHash<char32_t, char16_t> folds;
        for (char32_t u = 0; u <= 0xFFFF; ++u) {
            if (u >= 0xD800 && u <= 0xDFFF)
                continue;
            const char32_t f = JetPattern::fold(u);
            if (f == u)
                continue;
            if (!folds.contains(f))
                folds.insert(f, char16_t(f > 0xFFFF ? 0 : f));
            folds.insert(f, char16_t(u));
        }
        return folds;
    }();
    QList<char16_t> out{c};
    const char32_t folded = JetPattern::fold(c);
    for (auto it = byFold.constFind(folded); it != byFold.constEnd() && it.key() == folded; ++it)
        out << *it;
    for (char16_t &u : out) {
        if (u == 0 || u >= 0xD7FF)
            return {};
        if (u >= u'A' && u <= u'Z')
            u = char16_t(u + 32);
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::vector<NoCaseRange> jetPrefixRanges(const QString &pattern)
{
    // NOCASE folds the ASCII letters alone: a character beyond ASCII ends the run, and a
    // leading one bounds the values by itself, in each of its spellings (its cases, and
    // any other character that folds as it does). K and S are also reached from the Kelvin
    // sign and the long s, which NOCASE sorts far from them: a run that begins with K or S
    // is bounded in either spelling of its first letter, and a K or S later on ends it. A
    // wildcard ends the run.
    if (!pattern.isEmpty() && pattern.front().unicode() >= 0x80) {
        std::vector<NoCaseRange> ranges;
        for (const char16_t c : spellingsOf(pattern.front().unicode()))
            ranges.push_back(startingWith(QString(QChar(c))));
        return ranges;
    }
    QString run;
    char16_t otherFirst = 0;
    for (const QChar c : pattern) {
        const char16_t raw = c.unicode();
        if (raw == 0 || raw >= 0x7f)
            break;
        const char16_t u = (raw >= u'A' && raw <= u'Z') ? char16_t(raw + 32) : raw;
        if (u == u'*' || u == u'?' || u == u'#' || u == u'[')
            break;
        if (u == u'k' || u == u's') {
            if (!run.isEmpty())
                break;
            otherFirst = u == u'k' ? u'\u212A' : u'\u017F';
        }
        run += QChar(u);
    }
    if (run.isEmpty())
        return {};
    if (!otherFirst)
        return {startingWith(run)};
    QString other = run;
    other[0] = QChar(otherFirst);
    return {startingWith(run), startingWith(other)};
}

QString literalPattern(const QString &text)
{
    QString pattern;
    pattern.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'*' || c == u'?' || c == u'#' || c == u'[')
            pattern += u'[' + QString(c) + u']';
        else
            pattern += c;
    }
    return pattern;
}

static QString withinRange(const QString &column)
{
    return QStringLiteral("%1 >= ? COLLATE NOCASE AND %1 < ? COLLATE NOCASE").arg(column);
}

JetCondition jetLikeCondition(const QString &column, const QString &pattern)
{
    QStringList within;
    QVariantList values;
    for (const NoCaseRange &range : jetPrefixRanges(pattern)) {
        within << withinRange(column);
        values << range.from << range.to;
    }
    const QString test = QStringLiteral("jetlike(%1, ?)").arg(column);
    values << pattern;
    if (within.size() > 1)
        within = QStringList{QStringLiteral("((%1))").arg(within.join(QStringLiteral(") OR (")))};
    return {within.isEmpty() ? test : QStringLiteral("%1 AND %2").arg(within.first(), test), values};
}

JetCondition jetLikeConditionInOrder(const QString &table, const QString &column, const QString &pattern)
{
    const std::vector<NoCaseRange> ranges = jetPrefixRanges(pattern);
    if (ranges.size() < 2)
        return jetLikeCondition(column, pattern);
    // The ranges come in the column's order. Each bound is chosen from the ranges the
    // table holds values in (each looked up once for the statement, through the index);
    // the rows between two such ranges are passed over by the pattern's own test.
    const QString holds = QStringLiteral("EXISTS (SELECT 1 FROM %1 WHERE %2)").arg(table, withinRange(column));
    QString from = QStringLiteral("CASE");
    QString to = QStringLiteral("CASE");
    QVariantList fromValues;
    QVariantList toValues;
    for (size_t i = 0; i < ranges.size(); ++i) {
        const NoCaseRange &first = ranges[i];
        const NoCaseRange &last = ranges[ranges.size() - 1 - i];
        from += QStringLiteral(" WHEN %1 THEN ?").arg(holds);
        fromValues << first.from << first.to << first.from;
        to += QStringLiteral(" WHEN %1 THEN ?").arg(holds);
        toValues << last.from << last.to << last.to;
    }
    from += QStringLiteral(" ELSE ? END");
    fromValues << ranges.front().from;
    to += QStringLiteral(" ELSE ? END");
    toValues << ranges.front().to;
    return {QStringLiteral("%1 >= (%2) COLLATE NOCASE AND %1 < (%3) COLLATE NOCASE AND jetlike(%1, ?)")
                .arg(column, from, to),
            fromValues + toValues + QVariantList{pattern}};
}

std::vector<JetCondition> jetLikeConditionsByRange(const QString &column, const QString &pattern)
{
    const QString test = QStringLiteral("jetlike(%1, ?)").arg(column);
    const std::vector<NoCaseRange> ranges = jetPrefixRanges(pattern);
    if (ranges.empty())
        return {JetCondition{test, {pattern}}};
    std::vector<JetCondition> conditions;
    for (const NoCaseRange &range : ranges)
        conditions.push_back(
            {QStringLiteral("%1 AND %2").arg(withinRange(column), test), {range.from, range.to, pattern}});
    return conditions;
}

namespace {

void jetLikeFunction(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const char *text = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    const int length = sqlite3_value_bytes(argv[0]);
    if (const auto *cached = static_cast<const JetPattern *>(sqlite3_get_auxdata(ctx, 1))) {
        sqlite3_result_int(ctx, cached->matchesUtf8(text, length) ? 1 : 0);
        return;
    }
    const char *p = reinterpret_cast<const char *>(sqlite3_value_text(argv[1]));
    std::u32string raw;
    decodeUtf8(reinterpret_cast<const unsigned char *>(p), sqlite3_value_bytes(argv[1]),
               [&](char32_t c) { raw.push_back(c); });
    auto *pattern = new JetPattern(raw);
    sqlite3_result_int(ctx, pattern->matchesUtf8(text, length) ? 1 : 0);
    // A constant pattern is kept for the rest of the statement; SQLite frees it.
    sqlite3_set_auxdata(ctx, 1, pattern, [](void *ptr) { delete static_cast<JetPattern *>(ptr); });
}

} // namespace

bool registerJetLike(sqlite3 *db)
{
    return sqlite3_create_function_v2(db, "jetlike", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                                      jetLikeFunction, nullptr, nullptr, nullptr)
           == SQLITE_OK;
}
