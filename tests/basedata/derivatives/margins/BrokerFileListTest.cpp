// The files a broker path template names: the business day's folder, both folder separators, patterns without
// regard to case, a file or a folder named outright, and a path that names nothing.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "basedata/derivatives/margins/BrokerFileImport.h"
#include "tests/support/LabelledCase.h"

namespace {

/// Templates are given relative to the temporary folder, made the working folder, so that no part of its random
/// name reads as a date pattern.
class BrokerFileListTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
        for (const char* file :
             {"20261224/a.xls", "20261224/B.XLS", "20261224/c.txt", "20261224/NOTES", "20261223/d.xls"}) {
            touch(QLatin1String(file));
        }
        QDir(m_dir.path()).mkpath(QStringLiteral("20261224/sub.xls"));
    }
    void touch(const QString& name) {
        const QString path = m_dir.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    void TearDown() override { QDir::setCurrent(m_previous); }
    QString root() const { return QDir::currentPath() + u'/'; }

    QTemporaryDir m_dir;
    QString m_previous;
};

struct ListCase : testsupport::LabelledCase {
    const char* path;  ///< relative to the working folder
    const char* files; ///< relative to the working folder, joined by '|'
};

const ListCase kLists[] = {
    {{"DatedFolderAndPatternOfAnyCase"}, "YYYYMMDD/*.xls", "20261224/a.xls|20261224/B.XLS"},
    {{"BackslashesSeparateFoldersToo"}, "YYYYMMDD\\*.XLS", "20261224\\a.xls|20261224\\B.XLS"},
    {{"AFileNamedOutright"}, "20261223/d.xls", "20261223/d.xls"},
    {{"EveryFileOfAFolder"}, "YYYYMMDD/", "20261224/a.xls|20261224/B.XLS|20261224/c.txt|20261224/NOTES"},
    {{"StarDotStarTakesFilesWithoutExtension"},
     "20261224/*.*",
     "20261224/a.xls|20261224/B.XLS|20261224/c.txt|20261224/NOTES"},
    {{"APathThatNamesNothing"}, "20261225/*.xls", ""},
    {{"AMissingFile"}, "20261224/e.xls", ""},
};

class BrokerFileListCaseTest : public BrokerFileListTest, public testing::WithParamInterface<ListCase> {};

TEST_P(BrokerFileListCaseTest, ListsTheFilesOfTheTemplate) {
    QStringList expected;
    for (const QString& file : QString::fromLatin1(GetParam().files).split(u'|', Qt::SkipEmptyParts)) {
        expected.append(root() + file);
    }
    EXPECT_EQ(ResolveBrokerFilePath(QLatin1String(GetParam().path), 20261224), expected);
}

INSTANTIATE_TEST_SUITE_P(Derivatives, BrokerFileListCaseTest, testing::ValuesIn(kLists), testsupport::byLabel);

TEST_F(BrokerFileListTest, AFolderWithoutItsSeparatorGetsOne) {
    EXPECT_EQ(ResolveBrokerFilePath(QStringLiteral("20261223"), 20261224),
              QStringList{root() + QStringLiteral("20261223/d.xls")});
}

} // namespace
