#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The name of the member that a pointer to member names (&frmArtists::txtName: "txtName"),
// known as the program builds: a table that names a control by its member gives it that
// objectName too, so that the member and the name can never part.
namespace MemberName {

namespace detail {

// The compiler spells the template argument out in the function's own name:
// "... [with auto Member = &frmArtists::txtName]" (g++), "... [Member = &frmArtists::txtName]"
// (clang).
template<auto Member> constexpr const char *spelt() { return __PRETTY_FUNCTION__; }

template<auto Member> struct Of
{
    static constexpr std::string_view whole = spelt<Member>();
    static constexpr std::size_t after = whole.find("Member = ");
    static constexpr std::size_t end = whole.find_first_of(";]", after);
    static constexpr std::size_t begin = whole.rfind(':', end) + 1;
    static_assert(after != std::string_view::npos && end != std::string_view::npos && begin < end,
                  "the compiler spells a member pointer otherwise");
    static constexpr auto text = [] {
        std::array<char, end - begin + 1> name{};
        for (std::size_t i = begin; i < end; ++i)
            name[i - begin] = whole[i];
        return name;
    }();
};

} // namespace detail

// The member's name, as a text that lasts as long as the program.
template<auto Member> constexpr const char *of() { return detail::Of<Member>::text.data(); }

} // namespace MemberName
