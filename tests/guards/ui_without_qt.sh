#!/usr/bin/env bash
# Fails when the window code (src/ui) uses Qt directly: includes a Qt header,
# names Qt's namespace or a Qt class, macro or cast (QWidget, Q_OBJECT,
# qobject_cast), or links a Qt target. The window is written against the
# component layer (src/widgets), which alone knows Qt.
#
# Usage: ui_without_qt.sh <source folder>
set -euo pipefail
ui="${1:?usage: ui_without_qt.sh <source folder>}/src/ui"
[ -d "$ui" ] || { echo "no folder $ui" >&2; exit 1; }

patterns=(
  -e '#[[:space:]]*include[[:space:]]*[<"][Qq]'  # a Qt header, <QWidget> or <qglobal.h>
  -e '\bQt[0-9]*::'                               # Qt::AlignLeft, Qt6::Widgets
  -e '\bQ[A-Z_][A-Za-z0-9_]*'                     # QWidget, QString, Q_OBJECT
  -e '\bqobject_cast\b'
)
if hits=$(grep -rnE "${patterns[@]}" "$ui"); then
  echo "src/ui uses Qt directly; keep Qt inside src/widgets:" >&2
  echo "$hits" >&2
  exit 1
fi
echo "src/ui uses no Qt"
