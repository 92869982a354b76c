/*
 * Checks that single statements get the spacing and semicolon they need inside a block, and that a
 * list of them becomes one block.
 */
#include "framework/templates/core/StatementText.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "tests/framework/templates/QStringPrinter.h"

TEST(FormatSQLStatement, EndsAStatementForABlock) {
    EXPECT_EQ(FormatSQLStatement(QStringLiteral("   ")), QStringLiteral("   "));
    EXPECT_EQ(FormatSQLStatement(QStringLiteral(" delete t ")), QStringLiteral(" delete t; "));
    EXPECT_EQ(FormatSQLStatement(QStringLiteral("delete t;")), QStringLiteral(" delete t; "));
}

TEST(TemplateBlock, JoinsStatementsIntoOneBlockThatRollsBack) {
    // The empty entry leaves no trace, and "delete b;" does not get a second semicolon.
    EXPECT_EQ(TemplateBlock({QStringLiteral("delete a"), QString(), QStringLiteral("delete b;")}),
              QStringLiteral(" begin  delete a;  delete b;    commit;  exception when others then    rollback;    "
                             "raise;  end; "));
}
