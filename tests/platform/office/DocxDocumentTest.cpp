/*
 * Tests TDocxDocument on small packages generated by the fixture helpers. A test writes a body to
 * a temporary file, opens it, changes form fields and then looks at the field names and the
 * blocks, in one case after saving and reopening. The paths lie in a temporary directory that
 * lasts as long as the test object.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/base/MavuError.h"
#include "platform/office/DocxDocument.h"
#include "tests/platform/office/DocxFixture.h"

using mavu::office::TDocxBlock;
using mavu::office::TDocxDocument;
using namespace docxfixture;

namespace {

class DocxDocumentTest : public testing::Test {
protected:
    // A function that returns a value cannot use ASSERT_TRUE, so a failed write is recorded and
    // the test goes on to open the path. A second call in one test would replace the first file,
    // since the name is fixed.
    QString write(const QString& body) {
        const QString path = m_dir.filePath(QStringLiteral("in.docx"));
        EXPECT_TRUE(WriteDocx(path, body));
        return path;
    }
    QString out() const { return m_dir.filePath(QStringLiteral("out.docx")); }

    QTemporaryDir m_dir;
};

TEST_F(DocxDocumentTest, FieldsAreListedInDocumentOrder) {
    // The first two fields share a paragraph and the third sits in the next one, so the order has
    // to hold within a paragraph and across paragraphs.
    TDocxDocument doc(write(FieldsParagraph({"iNum", "sPurpose"}) + Paragraph(Text("x") + Field("sFundName"))));
    EXPECT_EQ(doc.FormFieldNames(), (QStringList{"iNum", "sPurpose", "sFundName"}));
}

TEST_F(DocxDocumentTest, AResultReplacesTheShownTextAndSurvivesSaving) {
    TDocxDocument doc(write(Paragraph(Text("用途:") + Field("sPurpose", "旧") + Text("。"))));
    EXPECT_TRUE(doc.SetFieldResult("sPurpose", "内部划拨"));
    // An unknown name is reported by the return value, not by an exception, and the saved text
    // below shows no trace of it.
    EXPECT_FALSE(doc.SetFieldResult("sMissing", "x"));
    doc.SaveAs(out());
    // Reading the saved file through a new object proves that the result is in the package and not
    // just in memory. The field must still be listed, so setting a result does not turn it into
    // plain text.
    TDocxDocument saved(out());
    EXPECT_EQ(saved.FormFieldNames(), QStringList{"sPurpose"});
    ASSERT_EQ(saved.Blocks().size(), 1);
    EXPECT_EQ(saved.Blocks().at(0).text, QStringLiteral("用途:内部划拨。"));
}

TEST_F(DocxDocumentTest, SettingTwiceKeepsOneResult) {
    TDocxDocument doc(write(Paragraph(Field("iNum", "0"))));
    doc.SetFieldResult("iNum", "7");
    doc.SetFieldResult("iNum", "8");
    // The second call has to replace the first result: text that was appended would show as 78.
    EXPECT_EQ(doc.Blocks().at(0).text, QStringLiteral("8"));
}

TEST_F(DocxDocumentTest, ADeletedFieldLeavesTheTextAroundIt) {
    TDocxDocument doc(write(Paragraph(Text("a") + Field("sSettleType", "x") + Text("b") + Field("iNum", "1"))));
    EXPECT_TRUE(doc.DeleteField("sSettleType"));
    EXPECT_EQ(doc.FormFieldNames(), QStringList{"iNum"});
    // The field goes together with its shown x, while a, b and the other field's 1 stay: "a" + "b"
    // + "1".
    EXPECT_EQ(doc.Blocks().at(0).text, QStringLiteral("ab1"));
}

TEST_F(DocxDocumentTest, TablesAndCentredParagraphsAreBlocks) {
    // The first paragraph is spelled out because Paragraph() has no place for the properties that
    // centre it.
    TDocxDocument doc(write(QStringLiteral("<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr>") + Text("划款指令") +
                            QStringLiteral("</w:p><w:tbl><w:tr><w:tc>") + Paragraph(Text("付款户名")) +
                            QStringLiteral("</w:tc><w:tc>") + Paragraph(Text("甲")) + Paragraph(Text("乙")) +
                            QStringLiteral("</w:tc></w:tr></w:tbl>")));
    const QList<TDocxBlock> blocks = doc.Blocks();
    // The three paragraphs inside the cells do not count as blocks of their own; they appear only
    // in the table's rows.
    ASSERT_EQ(blocks.size(), 2);
    EXPECT_TRUE(blocks.at(0).centered);
    EXPECT_FALSE(blocks.at(0).table);
    ASSERT_TRUE(blocks.at(1).table);
    // One row of two cells; the two paragraphs of the second cell are joined by a line feed.
    EXPECT_EQ(blocks.at(1).rows, (QList<QStringList>{{"付款户名", "甲\n乙"}}));
}

TEST_F(DocxDocumentTest, AFileThatIsNoDocumentIsRefusedWithAReason) {
    const QString path = m_dir.filePath(QStringLiteral("plain.docx"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a zip");
    file.close();
    try {
        TDocxDocument doc(path);
        // Reached only when the constructor accepts the file, as FAIL ends the test here.
        FAIL() << "no error";
    } catch (const MavuError& error) {
        EXPECT_TRUE(error.message().contains(path));
    }
}

} // namespace
