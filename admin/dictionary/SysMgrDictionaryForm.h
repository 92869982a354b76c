#pragma once

#include <functional>

#include <QDialog>
#include <QString>

class QPushButton;
class TDBGridEh;
class TQMQuery;
class TqmPackage;

/// The data dictionary window: the items of one category (`tdictionary`) listed, added, renamed and deleted, each
/// change in one transaction followed by the "tdictionary" refresh. A caller reads the last operation and its key
/// afterwards (the organisation dialog selects a type just added).
class TSysMgrDictionaryForm : public QDialog {
    Q_OBJECT
public:
    /// Statements a hook appends to a write, given the window, the text to fill and the item key.
    using TSQLHook = std::function<void(TSysMgrDictionaryForm& form, QString& sql, const QString& key)>;

    explicit TSysMgrDictionaryForm(QWidget* owner = nullptr);
    ~TSysMgrDictionaryForm() override;

    /// Shows the category `no` (its name the caption); nothing for an empty or the same number.
    void SetCategory(const QString& no);

    QString Category;
    QString CategoryName;
    /// 0 none, 1 add, 3 modify, 2 delete.
    int LastOperation = 0;
    /// The item key of the last operation; empty when it failed.
    QString LastKey;
    QString ExtraSQL;
    TSQLHook OnAddSQL;
    TSQLHook OnModifySQL;
    TSQLHook OnDeleteSQL;

    TQMQuery* qryDictionary;
    TDBGridEh* dbgDictionary;
    QPushButton* btnAdd;
    QPushButton* btnModify;
    QPushButton* btnDelete;
    QPushButton* btnClose;

    void btnAddClick();
    void btnModifyClick();
    void btnDeleteClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void openList();
    /// Runs the statement with the hook's statements as one block; the list and the other clients follow.
    void write(const QString& sql, const TSQLHook& hook);
    /// The entry dialog on an item of the category; false when cancelled.
    bool editEntry(const QString& operation, const QString& key, const QString& name);
    QString entered(const char* name) const;

    std::unique_ptr<TqmPackage> m_packet;
};
