#pragma once

#include <QFrame>
#include <QStringList>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TfrmWaitTipBox;

/// The codes of the path entry a listed broker file belongs to, kept with its list item.
struct TBrokerFileEntry {
    QString FileType;
    QString BrokerType;
    QString BrokerIds;
    QString FundIds;
    QString UpMargin;
    QString UseFlag;
};

/// The files a path template names: its date patterns replaced by `businessDate`, then every file of its
/// folder matching its '*' pattern, the file itself, or every file of the folder it names. Both '\' and '/'
/// separate folders; patterns match without regard to case.
QStringList ResolveBrokerFilePath(const QString& pathTemplate, int businessDate);

/// Writes the conversion-log row of a path entry; raises "[WriteBrokerImpOpLog]写日志出错!" + error.
void WriteBrokerImpOpLog(const QString& fileType, const QString& brokerType, const QString& brokerIds,
                         const QString& fileName, const QString& info, const QString& result);

/// The broker margin-file import: the files the enabled path entries of the operator's organisation point
/// to, with the result of each entry's last import; ticked files are imported into the margin ratios.
/// Importing takes the edit right (digit '1' of the menu's extra rights).
class TBrokerFileImport : public QFrame {
    Q_OBJECT
public:
    explicit TBrokerFileImport(QWidget* owner = nullptr);
    ~TBrokerFileImport() override;

    /// The menu whose extra rights allow the import; taken from the frame host that owns the frame.
    QString MenuCode;

    QTreeWidget* lvBrokerinfo;
    QPushButton* btnAll;
    QPushButton* btnNot;
    QPushButton* btnImp;
    QPushButton* btnRefresh;
    TfrmWaitTipBox* WaitBox = nullptr;

    void RefreshFile();
    void DeleteNoUse();
    /// Imports one file of an entry; broker types other than "4" have no known layout and are not read.
    void ImportBrokerFile(const QString& fileName, const QString& fileType, const QString& brokerType,
                          const QString& brokerIds, const QString& fundIds, const QString& interfaceType,
                          const QString& upMarginFlag);
    static QStringList ListFiles(const QString& folder, const QString& pattern);
    static QString GetKindBusinessDate(const QString& kindNo, const QString& market);

    void btnAllClick();
    void btnNotClick();
    void btnImpClick();
    void btnRefreshClick();
    void lvBrokerinfoColumnClick(int column);

    /// The entry codes of a list item.
    static TBrokerFileEntry ItemEntry(const QTreeWidgetItem* item);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    void CMShowingChanged();
    bool canImport() const;
    void addItem(const QString& fileName, const TBrokerFileEntry& entry, const QString& dealFlag, const QString& info,
                 const QString& lastUpdate);
    /// The wait box, created on first use.
    TfrmWaitTipBox* waitBox();
    void closeWaitBox();

    QString m_orgId;
    int m_sortedColumn = 0;
};
