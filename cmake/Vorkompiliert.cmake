# Precompiled Qt headers for the user's build (LEXIBOR_PCH): most of a file's compile time is
# spent reading Qt's headers, so they are read once per side instead of once per file. One
# header for the domain (Qt Core only) and one for the window side, which every window library
# shares. The developer builds leave this off, so a file that forgets a Qt include fails there.
set(lexibor_kern_koepfe
  <QAbstractItemModel>
  <QByteArray>
  <QCollator>
  <QDateTime>
  <QDir>
  <QFile>
  <QFileInfo>
  <QHash>
  <QList>
  <QLocale>
  <QMap>
  <QObject>
  <QRegularExpression>
  <QString>
  <QStringList>
)
set(lexibor_fenster_koepfe
  ${lexibor_kern_koepfe}
  <QApplication>
  <QCheckBox>
  <QDialog>
  <QGridLayout>
  <QGroupBox>
  <QHBoxLayout>
  <QHeaderView>
  <QKeyEvent>
  <QLabel>
  <QLineEdit>
  <QListView>
  <QPainter>
  <QPushButton>
  <QTimer>
  <QTreeView>
  <QVBoxLayout>
  <QWidget>
)

target_precompile_headers(lexibor_domain PRIVATE ${lexibor_kern_koepfe})
target_precompile_headers(lexibor_platform_qt PRIVATE ${lexibor_fenster_koepfe})
# LEXIBOR_SUBSYSTEME comes from src/CMakeLists.txt, which includes this file.
set(lexibor_fensterziele lexibor_widgets lexibor_shell)
foreach(x IN LISTS LEXIBOR_SUBSYSTEME)
  list(APPEND lexibor_fensterziele lexibor_${x}_ui)
endforeach()
foreach(ziel IN LISTS lexibor_fensterziele)
  target_precompile_headers(${ziel} REUSE_FROM lexibor_platform_qt)
endforeach()
