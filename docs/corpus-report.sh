#!/usr/bin/env bash
# The corpus of real forms (tests/compat/corpus) through formtool as a user runs it: for each
# form, check's exit status and its notes by kind, as the markdown table in docs/users-forms.md;
# and, with ImageMagick's montage installed, a contact sheet of a dozen renders.
#   docs/corpus-report.sh [FORMTOOL] > table.md      (FORMTOOL: build/release/formtool)
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."
formtool=$(readlink -f "${1:-build/release/formtool}")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

echo "| Form | check | notes | unknown class | unknown property | kept value | missing ancestor | unknown reference |"
echo "|---|---|---|---|---|---|---|---|"
total=0
for form in tests/compat/corpus/*.dfm; do
  name=$(basename "$form" .dfm)
  status=0
  "$formtool" check "$form" >"$out/check.txt" 2>&1 || status=$?
  count() { grep -c "$@" "$out/check.txt" || true; }
  notes=$(grep -c ': note: ' "$out/check.txt" || true)
  total=$((total + notes))
  echo "| ${name//__/ · } | $status | $notes | $(count -e 'not found: kept as a placeholder') |" \
    "$(count -e 'does not exist in') | $(count -e 'the value is kept as read') |" \
    "$(count -e 'Ancestor' -e 'Form of') | $(count -e 'not found for') |"
  "$formtool" render "$form" "$out/$name.png" >/dev/null
done
echo
echo "All $(ls tests/compat/corpus/*.dfm | wc -l) forms: $total notes."

if command -v montage >/dev/null; then
  sheet=(
    GabrielOnDelphi__Delphi-LightSaber__FormProxy delphi-pascal-archive__bakery-db__Bakery_DB_Main
    RuudErmers__DelphiASIOVST-64-bit-Examples-2018__Components_RMC_URMCPropertyForm
    delphi-blocks__WiRL__Demos_07.ToDoList_Client_VCL_Forms.Main kopfee__delphiproject__CheckNet_src_Unit2
    DELMadang__DelphiForFUN__01._Puzzle_and_Projects_Advanced_Date_Calculator_Source_U_ErrDlg2
    salvadordf__CEF4Delphi__demos_Delphi_VCL_MiniBrowser_uSelectCertForm
    delphi-pascal-archive__library-database__Library_Database_AffOuvrages
    tu204f__delphi__sample_setting_ini_files_UnitMainForm RRUZ__delphi-wmi-class-generator__CodeView
    diondcm__exemplos-delphi__Capitulo3_9.Finais_Form.Principal delphidabbler__codesnip__Src_FmPreferencesDlg
  )
  files=()
  for name in "${sheet[@]}"; do files+=(-label "${name##*__}" "$out/$name.png"); done
  montage "${files[@]}" -tile 4x3 -geometry 420x320+6+6 -pointsize 14 -background '#d0d0d0' \
    docs/images/corpus-sheet.png
  echo "docs/images/corpus-sheet.png written" >&2
fi
