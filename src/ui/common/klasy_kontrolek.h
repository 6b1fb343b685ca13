#pragma once
// What the header of a window needs to name the controls it holds and the shared state it works on: the
// classes declared, so that only the window's .cpp includes their headers.
struct AppState;
class QAbstractItemModel;
class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStringListModel;
class QTableView;
class QVBoxLayout;
class QWidget;
