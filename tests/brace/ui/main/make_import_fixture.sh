#!/bin/sh
# Rebuilds brace_import.xlsx, the workbook of the import tests, from
# brace_import.csv as a spreadsheet program saves it (the sheet is named
# Sheet1 after the file it is made from). Needs LibreOffice Calc; the tests
# read the committed .xlsx and need no office suite.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here/brace_import.csv" "$work/Sheet1.csv"
soffice -env:UserInstallation="file://$work/profile" --headless --convert-to xlsx \
  --outdir "$work" "$work/Sheet1.csv"
cp "$work/Sheet1.xlsx" "$here/brace_import.xlsx"
