/*
 * Checks that QuotedStr wraps a text in single quotes and doubles the quotes inside it, and that
 * AppendQuotedStr adds the same literal to a string under construction.
 */
#include "platform/base/QuotedStr.h"

#include <gtest/gtest.h>

namespace {

TEST(QuotedStrTest, ATextIsQuotedWithEveryInnerQuoteDoubled) {
    const struct {
        QString text;
        QString literal;
    } cases[] = {
        {QString(), QStringLiteral("''")},
        {QStringLiteral(""), QStringLiteral("''")},
        {QStringLiteral("交易员1"), QStringLiteral("'交易员1'")},
        {QStringLiteral("it's"), QStringLiteral("'it''s'")},
        {QStringLiteral("'"), QStringLiteral("''''")},
        {QStringLiteral("''a'"), QStringLiteral("'''''a'''")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QuotedStr(c.text), c.literal) << c.text.toStdString();
        // Starts from a non-empty string, so the append must keep what is already there.
        QString sql = QStringLiteral("values (");
        AppendQuotedStr(sql, c.text);
        EXPECT_EQ(sql, QStringLiteral("values (") + c.literal) << c.text.toStdString();
    }
}

} // namespace
