/*
 * Lets Qt accessibility see the painted high-score rows of HighscoreForm. A factory wraps each
 * form in a window interface that adds one table child after the form's own widget children. The
 * table builds and registers one cell interface per row and column up front and deletes them by id
 * in its destructor; the window does the same for the table. Table and cells hold a QPointer to
 * the form, so once the form is gone they report themselves invalid, with empty text and an empty
 * rectangle. Cell text comes from the machine's high-score state. Nothing can be selected or
 * edited.
 */
#include "ui/accessibility/highscore_table_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <array>

#include "core/machine.h"
#include "money/currency.h"
#include "ui/side_windows/highscore_form.h"

namespace zorvane::ui {

namespace {

// Indexed by column; its length is tied to kHighscoreTableColumns, so adding a column needs a
// title here too.
constexpr std::array<const char*, kHighscoreTableColumns> kColumnTitles{"Place", "Name", "Score"};

class HighscoreTableAccessible;

// The table and its cells only show: a reader may read them, never change
// them, and once the window is gone they say so.
QAccessible::State read_only_state(bool valid) {
  QAccessible::State s;
  s.readOnly = true;
  s.invalid = !valid;
  return s;
}

// The screen rectangle from the top left of one cell of the form's grid to
// the bottom right of another.
QRect cells_on_screen(const HighscoreForm& form, int first_row, int last_row) {
  const QRect first = HighscoreForm::cell_rect(first_row, 0);
  const QRect last = HighscoreForm::cell_rect(last_row, 25);
  return {form.mapToGlobal(first.topLeft()), form.mapToGlobal(last.bottomRight())};
}

// One cell of the table; it lives as long as the table, which registers it.
class HighscoreCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  HighscoreCellAccessible(HighscoreForm* form, QAccessibleInterface* table, int row, int column)
      : form_(form), table_(table), row_(row), column_(column) {}

  // The QPointer becomes null when the form is deleted, which turns every cell invalid without any
  // further bookkeeping.
  bool isValid() const override { return !form_.isNull(); }
  // A cell has no QObject behind it; Qt reaches it only through the id the table registered.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return table_->window(); }
  QAccessibleInterface* parent() const override { return table_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    // Only the Name text is given; other kinds of text, and every text once the form is gone, are
    // empty.
    if (t != QAccessible::Name || !isValid()) return {};
    return highscore_cell_text(form_->machine(), row_, column_);
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    // Table row r is drawn on grid row r + 1, so row 0 lies on grid row 1, matching the table's
    // rectangle, which starts at grid row 1.
    return cells_on_screen(*form_, row_ + 1, row_ + 1);
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override { return read_only_state(isValid()); }
  // Only the table-cell interface is offered; other interface types get null.
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return table_; }

 private:
  QPointer<HighscoreForm> form_;
  QAccessibleInterface* table_;
  int row_;
  int column_;
};

class HighscoreTableAccessible : public QAccessibleInterface, public QAccessibleTableInterface {
 public:
  // Cells are stored row-major, so row 2, column 1 sits at 2 * 3 + 1 = 7. Registering each cell
  // gives Qt an id, by which it is deleted later.
  HighscoreTableAccessible(HighscoreForm* form, QAccessibleInterface* window)
      : form_(form), window_(window) {
    for (int row = 0; row < kHighScoreRows; ++row) {
      for (int column = 0; column < kHighscoreTableColumns; ++column) {
        auto* cell = new HighscoreCellAccessible(form, this, row, column);
        cells_[index(row, column)] = cell;
        ids_[index(row, column)] = QAccessible::registerAccessibleInterface(cell);
      }
    }
  }
  // Deleting by id removes each cell from Qt's registry and destroys the cell object.
  ~HighscoreTableAccessible() override {
    for (const QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
  }

  bool isValid() const override { return !form_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return window_->window(); }
  QAccessibleInterface* parent() const override { return window_; }
  // An index outside 0 to childCount() - 1 gives null rather than reading past the array.
  QAccessibleInterface* child(int i) const override {
    return i >= 0 && i < childCount() ? cells_[static_cast<std::size_t>(i)] : nullptr;
  }
  int childCount() const override { return int(cells_.size()); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (std::size_t i = 0; i < cells_.size(); ++i) {
      if (cells_[i] == child) return int(i);
    }
    return -1;
  }
  // A linear hit test over each cell's screen rectangle; after the form is gone every rectangle is
  // empty, so no point hits a cell.
  QAccessibleInterface* childAt(int x, int y) const override {
    for (HighscoreCellAccessible* cell : cells_) {
      if (cell->rect().contains(x, y)) return cell;
    }
    return nullptr;
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? QStringLiteral("High scores") : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    // Spans grid rows 1 to kHighScoreRows, the same rows the cells use.
    return cells_on_screen(*form_, 1, kHighScoreRows);
  }
  QAccessible::Role role() const override { return QAccessible::Table; }
  QAccessible::State state() const override { return read_only_state(isValid()); }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                               : nullptr;
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
    return cells_[index(row, column)];
  }
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int column) const override { return highscore_column_title(column); }
  // Rows are described by their 1-based place, so row 0 is "1".
  QString rowDescription(int row) const override { return QString::number(row + 1); }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return kHighscoreTableColumns; }
  int rowCount() const override { return kHighScoreRows; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // The table has a fixed shape, so model changes are ignored.
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  static std::size_t index(int row, int column) {
    return static_cast<std::size_t>(row * kHighscoreTableColumns + column);
  }

  QPointer<HighscoreForm> form_;
  QAccessibleInterface* window_;
  std::array<HighscoreCellAccessible*, kHighScoreRows * kHighscoreTableColumns> cells_{};
  std::array<QAccessible::Id, kHighScoreRows * kHighscoreTableColumns> ids_{};
};

// The window with its buttons as Qt sees them, and the table after them.
class HighscoreWindowAccessible : public QAccessibleWidget {
 public:
  // table_ is declared before table_id_, so the table is fully built before it is registered.
  explicit HighscoreWindowAccessible(HighscoreForm* form)
      : QAccessibleWidget(form, QAccessible::Window),
        table_(new HighscoreTableAccessible(form, this)),
        table_id_(QAccessible::registerAccessibleInterface(table_)) {}
  // Deleting the table by its id also runs the table's destructor, which deletes its cells.
  ~HighscoreWindowAccessible() override { QAccessible::deleteAccessibleInterface(table_id_); }

  // The table is one extra child placed after all of the form's widget children.
  int childCount() const override { return QAccessibleWidget::childCount() + 1; }
  QAccessibleInterface* child(int index) const override {
    const int widgets = QAccessibleWidget::childCount();
    // The index just past the widgets is the table; other indices go to the base class unchanged.
    if (index == widgets) return table_;
    return QAccessibleWidget::child(index);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == table_) return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(child);
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // The table is tested first, so a point inside both the table's rectangle and a widget returns
    // the table.
    if (table_->rect().contains(x, y)) return table_;
    return QAccessibleWidget::childAt(x, y);
  }

 private:
  HighscoreTableAccessible* table_;
  QAccessible::Id table_id_;
};

// Objects that are not a HighscoreForm get null, leaving them to Qt's other factories and its
// defaults.
QAccessibleInterface* highscore_factory(const QString&, QObject* object) {
  if (auto* form = dynamic_cast<HighscoreForm*>(object)) return new HighscoreWindowAccessible(form);
  return nullptr;
}

}  // namespace

void install_highscore_table_accessibility() {
  QAccessible::installFactory(&highscore_factory);
}

QString highscore_column_title(int column) {
  // A column out of range has no title and returns an empty string.
  if (column < 0 || column >= kHighscoreTableColumns) return {};
  return QLatin1String(kColumnTitles[static_cast<std::size_t>(column)]);
}

QString highscore_cell_text(const Machine& m, int row, int column) {
  // A row out of range gives empty text for every column; in range, column 0 is the 1-based place,
  // column 1 the trimmed name, column 2 the score formatted for the configured locale, and any
  // other column is empty.
  if (row < 0 || row >= kHighScoreRows) return {};
  const auto i = static_cast<std::size_t>(row);
  switch (column) {
    case 0:
      return QString::number(row + 1);
    case 1:
      return m.state.hiscore_name[i].trimmed();
    case 2:
      return format_money(m.config.locale, m.state.hiscore_value[i]);
    default:
      return {};
  }
}

}  // namespace zorvane::ui
