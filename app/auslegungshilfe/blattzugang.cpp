/*
 * Lets screen readers see the design sheet as a table. A factory installed once gives every
 * Arbeitsblatt a Tabellenzugang. Its children are the grid ranges from blattraster, as
 * Zellenzugang objects, followed by the input editors. Cell interfaces are made on first request,
 * registered with QAccessible and reused by id. Cell texts come from Arbeitsblatt::zellText, and
 * meldeNeueZelltexte sends a NameChanged event for each cell whose result changed. Sheet rows
 * count from 1 while the accessibility table counts from 0, hence the plus and minus 1 at each
 * crossing.
 */
#include "app/auslegungshilfe/blattzugang.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QPointer>
#include <map>
#include <vector>

#include "app/auslegungshilfe/arbeitsblatt.h"
#include "designaid/tabelle1.h"
#include "platform/qtext.h"
#include "platform/vorlesenamen.h"

namespace fluvan::app {

using designaid::Bereich;

namespace {

constexpr int spalten = static_cast<int>(designaid::spaltenbreiten.size());

// A cell's name on the sheet, from its first cell: "B9".
QString zellname(const Bereich& b) { return QChar(u'A' + b.spalte1) + QString::number(b.zeile1); }

// The grid is built once, on first use, and then shared.
const std::vector<Bereich>& blattraster() {
    static const std::vector<Bereich> zellen = designaid::blattraster();
    return zellen;
}

class Tabellenzugang;

// One cell: what it shows, where it lies, which rows and columns it spans.
class Zellenzugang : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // A cell has no QObject of its own. Its window, validity and geometry come from the table it
    // belongs to.
    Zellenzugang(Tabellenzugang* tabelle, const Bereich& zelle) : tabelle_(tabelle), zelle_(zelle) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    // Only the table-cell interface is offered; every other type gives nullptr.
    void* interface_cast(QAccessible::InterfaceType typ) override {
        return typ == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return zelle_.spalte1; }
    // B9 gives row 8 and column 1.
    int rowIndex() const override { return zelle_.zeile1 - 1; }
    // A range over columns 1 to 3 spans 3.
    int columnExtent() const override { return zelle_.spalte2 - zelle_.spalte1 + 1; }
    int rowExtent() const override { return zelle_.zeile2 - zelle_.zeile1 + 1; }
    QAccessibleInterface* table() const override;

private:
    Tabellenzugang* tabelle_;
    Bereich zelle_;
};

// The sheet: its cells in rows and columns, then the four input fields that
// lie over their cells.
class Tabellenzugang : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit Tabellenzugang(Arbeitsblatt* blatt) : QAccessibleWidget(blatt, QAccessible::Table) {}
    // Each cell interface this table registered is deleted with it.
    ~Tabellenzugang() override {
        for (const auto& [index, id] : zellen_) QAccessible::deleteAccessibleInterface(id);
    }

    Arbeitsblatt* blatt() const { return static_cast<Arbeitsblatt*>(widget()); }

    // The cell's interface, made once and kept while the sheet lives.
    QAccessibleInterface* zelle(int index) const {
        // Out-of-range indexes, including the -1 from a failed zellindex, give nullptr.
        if (index < 0 || index >= static_cast<int>(blattraster().size())) return nullptr;
        if (const auto it = zellen_.find(index); it != zellen_.end())
            return QAccessible::accessibleInterface(it->second);
        // Caching happens inside a const method, hence the const_cast and the mutable map.
        auto* neu = new Zellenzugang(const_cast<Tabellenzugang*>(this), blattraster()[static_cast<std::size_t>(index)]);
        zellen_[index] = QAccessible::registerAccessibleInterface(neu);
        return neu;
    }

    // A linear search for the first range that contains the sheet position. Here zeile counts from
    // 1.
    int zellindex(int zeile, int spalte) const {
        const auto& r = blattraster();
        for (std::size_t i = 0; i < r.size(); ++i)
            if (r[i].enthaelt(spalte, zeile)) return static_cast<int>(i);
        return -1;
    }

    // Collects the editors in grid order, keeping only ranges whose start-cell name is an input
    // cell.
    QList<QLineEdit*> felder() const {
        QList<QLineEdit*> liste;
        for (const Bereich& z : blattraster())
            if (QLineEdit* feld = blatt()->eingabezelle(zellname(z))) liste << feld;
        return liste;
    }

    // With 100 ranges and 4 editors, there are 104 children, and the editors sit at 100 to 103.
    int childCount() const override { return static_cast<int>(blattraster().size() + felder().size()); }
    QAccessibleInterface* child(int index) const override {
        const int zellen = static_cast<int>(blattraster().size());
        if (index < zellen) return zelle(index);
        const QList<QLineEdit*> f = felder();
        return index - zellen < f.size() ? QAccessible::queryAccessibleInterface(f[index - zellen]) : nullptr;
    }
    // Known cells are found by their registered id. Otherwise the child's object is looked up
    // among the editors, offset by the grid size.
    int indexOfChild(const QAccessibleInterface* kind) const override {
        if (!kind) return -1;
        for (const auto& [index, id] : zellen_)
            if (QAccessible::accessibleInterface(id) == kind) return index;
        const int feld = static_cast<int>(felder().indexOf(qobject_cast<QLineEdit*>(kind->object())));
        return feld < 0 ? -1 : static_cast<int>(blattraster().size()) + feld;
    }
    QString text(QAccessible::Text t) const override {
        // The sheet is named by its first heading.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return platform::gesprochen(blatt()->zellText(QStringLiteral("A1")));
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType typ) override {
        if (typ == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(typ);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // The 0-based row is turned back into a sheet row before the search.
    QAccessibleInterface* cellAt(int zeile, int spalte) const override { return zelle(zellindex(zeile + 1, spalte)); }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    // Columns and rows are named as in a spreadsheet: A, B, ... and 1, 2, ...
    QString columnDescription(int spalte) const override { return QString(QChar(u'A' + spalte)); }
    // Row 0 is described as "1".
    QString rowDescription(int zeile) const override { return QString::number(zeile + 1); }
    int columnCount() const override { return spalten; }
    int rowCount() const override { return designaid::zeilen; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // Maps a grid index to the id of its registered interface.
    mutable std::map<int, QAccessible::Id> zellen_;
};

bool Zellenzugang::isValid() const { return tabelle_->isValid(); }
QWindow* Zellenzugang::window() const { return tabelle_->window(); }
QAccessibleInterface* Zellenzugang::parent() const { return tabelle_; }
QAccessibleInterface* Zellenzugang::table() const { return tabelle_; }

QString Zellenzugang::text(QAccessible::Text t) const {
    // Name and Value both give the cell's text with whitespace collapsed; all other kinds give an
    // empty string.
    if (t != QAccessible::Name && t != QAccessible::Value) return {};
    return tabelle_->blatt()->zellText(zellname(zelle_)).simplified();
}

QAccessible::State Zellenzugang::state() const {
    QAccessible::State s;
    // A cell is read-only unless it has an input editor.
    s.readOnly = !tabelle_->blatt()->eingabezelle(zellname(zelle_));
    return s;
}

QRect Zellenzugang::rect() const {
    const Arbeitsblatt* blatt = tabelle_->blatt();
    // The widget-relative cell rectangle is moved into screen coordinates.
    const QRect feld = blatt->rechteck(zelle_);
    return QRect(blatt->mapToGlobal(feld.topLeft()), feld.size());
}

// Objects that are not an Arbeitsblatt give nullptr, so other factories can serve them.
QAccessibleInterface* blattfabrik(const QString&, QObject* objekt) {
    auto* blatt = qobject_cast<Arbeitsblatt*>(objekt);
    return blatt ? new Tabellenzugang(blatt) : nullptr;
}

}  // namespace

void meldeBlattzugangAn() {
    // The static is initialised once, so the factory is installed once however many sheets are
    // made.
    [[maybe_unused]] static const bool angemeldet = (QAccessible::installFactory(&blattfabrik), true);
}

void meldeNeueZelltexte(Arbeitsblatt* blatt, const QStringList& zellen) {
    // Nothing is sent when no assistive technology is active or when no cell changed.
    if (!QAccessible::isActive() || zellen.isEmpty()) return;
    QAccessibleTableInterface* tabelle = QAccessible::queryAccessibleInterface(blatt)->tableInterface();
    if (!tabelle) return;
    for (const QString& name : zellen) {
        const Bereich b = designaid::bereich(name.toStdString());
        // "B9" becomes row 8 and column 1, which cellAt turns back into sheet row 9 for the
        // search.
        if (QAccessibleInterface* zelle = tabelle->cellAt(b.zeile1 - 1, b.spalte1)) {
            QAccessibleEvent ereignis(zelle, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&ereignis);
        }
    }
}

}  // namespace fluvan::app
