#pragma once

#include "framework/templates/BaseMgntTemplate.h"

class QPushButton;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TQmEdit;
class TfmDictionary;
class TfmListFrame;

/// The kind classes (items of dictionary 60650) in a tree, and the kinds of the selected class: classes
/// are added, renamed and deleted, kinds assigned to a class and taken out of it. Each node keeps its
/// class key and name as data; its text is name + "(" + key + ")".
class TKindClassFrm : public TfrmBaseMgntTemplate {
    Q_OBJECT
public:
    explicit TKindClassFrm(QWidget* owner = nullptr);

    QTreeWidget* tvClass;
    TQmEdit* edtLemmaItem;
    TQmEdit* edtItemName;
    QPushButton* btnAddClass;
    QPushButton* btnModifyClass;
    QPushButton* btnDeleteClass;
    QTableWidget* grdKind;
    TfmDictionary* fmKindClass;
    TfmListFrame* fmKind;
    QPushButton* btnAddKind;
    QPushButton* btnDeleteKind;
    QPushButton* btnClose;

    void tvClassChange(QTreeWidgetItem* node);
    void btnAddClassClick();
    void btnModifyClassClick();
    void btnDeleteClassClick();
    void btnAddKindClick();
    void btnDeleteKindClick();
    void grdKindClick(int row);

    /// The key of a class node; empty for the root.
    static QString NodeKey(const QTreeWidgetItem* node);

protected:
    void FormShow() override;

private:
    void buildLayout();
    /// Reloads the pickers, the tree and the kinds, selecting the node of `key` (the first class when
    /// empty or gone).
    void reloadAll(const QString& key);
    void loadTree(const QString& key);
    void loadKinds(const QString& key);
    /// Both edits filled; else the message and false.
    bool classFilled() const;
    bool classExists(const QString& key) const;
};
