#include "launch/SlotCommandLine.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Latin-1 "été": no text in any UTF-8 locale.
const QByteArray kNotUtf8 = "\xe9t\xe9";

SlotCommandLine commandLine()
{
    Environment environment;
    environment.set("HOME", "/home/u");
    environment.set("TOOLS", "/opt/my tools");
    environment.set("XDG_CONFIG_HOME", "/home/u/.config");
    environment.set("BYTES", kNotUtf8);
    environment.set("EMPTY", "");
    return SlotCommandLine(environment, "/home/u");
}

struct Split {
    const char* name;
    const char* text;
    QList<QByteArray> words;
    QString error;
};

class CommandLineSplits : public testing::TestWithParam<Split> {};

TEST_P(CommandLineSplits, AsADesktopEntrysExecValue)
{
    const Result<QList<QByteArray>> split = commandLine().split(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(split.error(), GetParam().error);
    ASSERT_EQ(split.failed(), !GetParam().error.isEmpty());
    if (split.succeeded()) {
        EXPECT_EQ(split.value(), GetParam().words);
    }
}

INSTANTIATE_TEST_SUITE_P(SlotCommandLine, CommandLineSplits,
    testing::Values(
        Split{"Words", "xmessage  -center\thello", {"xmessage", "-center", "hello"}, {}},
        Split{"Quotes", "xmessage -center \"hello world\"", {"xmessage", "-center", "hello world"}, {}},
        Split{"QuotesInsideAWord", "a\"b c\"d", {"ab cd"}, {}},
        Split{"EmptyQuotedArgument", "tool \"\" x", {"tool", "", "x"}, {}},
        Split{"EscapesInsideQuotes", R"(echo "a\"b" "\$HOME" "\`x\`" "c\\d" "\n")",
              {"echo", "a\"b", "$HOME", "`x`", "c\\d", "\\n"}, {}},
        Split{"BackslashOutsideQuotesIsACharacter", R"(c:\windows\notepad.exe a\ b)",
              {"c:\\windows\\notepad.exe", "a\\", "b"}, {}},
        Split{"ShellMetacharactersArePlain", "echo a;b | c > d $(rm x) `rm y` & 'q r'",
              {"echo", "a;b", "|", "c", ">", "d", "$(rm", "x)", "`rm", "y`", "&", "'q", "r'"}, {}},
        Split{"Tilde", "ls ~ ~/doc a~ \"~\" ~u", {"ls", "/home/u", "/home/u/doc", "a~", "~", "~u"}, {}},
        Split{"Variables", "run $HOME/x ${XDG_CONFIG_HOME}/y $TOOLS",
              {"run", "/home/u/x", "/home/u/.config/y", "/opt/my tools"}, {}},
        Split{"AVariableIsNeverSplitOrRequoted", "run \"$TOOLS/bin\"x", {"run", "/opt/my tools/binx"}, {}},
        Split{"UndefinedAndEmptyVariablesAreEmpty", "run $NOPE \"$EMPTY\" a${NOPE}b", {"run", "", "", "ab"}, {}},
        Split{"NotAReference", "echo $ $1 ${ ${A-b} $", {"echo", "$", "$1", "${", "${A-b}", "$"}, {}},
        Split{"ValuesKeepTheirBytes", "show $BYTES", {"show", kNotUtf8}, {}},
        Split{"UnclosedQuote", "echo \"hello", {}, QStringLiteral("a double quote is not closed")},
        Split{"OnlyBlanks", "   ", {}, {}}),
    [](const testing::TestParamInfo<Split>& info) { return std::string(info.param.name); });

TEST(SlotCommandLine, TheWholeTextExpandsOnlyReferencesAndALeadingTilde)
{
    const SlotCommandLine line = commandLine();
    EXPECT_EQ(line.expand(u"~/My Programs/run \"x\" ~"), "/home/u/My Programs/run \"x\" ~");
    EXPECT_EQ(line.expand(u"~"), "/home/u");
    EXPECT_EQ(line.expand(u"$TOOLS/a b;c"), "/opt/my tools/a b;c");
    EXPECT_EQ(line.expand(u"${NOPE}x$BYTES"), "x" + kNotUtf8);
    EXPECT_EQ(line.expand(u"*.txt ?"), "*.txt ?");
}

TEST(SlotCommandLine, JoinsWordsBackAsTheyWouldBeTyped)
{
    EXPECT_EQ(SlotCommandLine::join({"/usr/bin/xmessage", "-center", "hello world", "", "a\"$b"}),
              QStringLiteral(R"(/usr/bin/xmessage -center "hello world" "" "a\"\$b")"));
    const SlotCommandLine line = commandLine();
    const QList<QByteArray> words{"a b", "\"q\"", "$x`", "~/x", "a~", "tab\there"};
    EXPECT_EQ(line.split(SlotCommandLine::join(words)), Result<QList<QByteArray>>::success(words));
}

} // namespace
