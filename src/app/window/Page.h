#pragma once

// The pages of the window's page area, in the order their tabs stand.
// Exit stays last: the count is taken from it.
enum class Page { Main, Configure, Help, WebSites, CloseUp, Exit };

inline constexpr int kPageCount = static_cast<int>(Page::Exit) + 1;

constexpr int pageIndex(Page page)
{
    return static_cast<int>(page);
}
