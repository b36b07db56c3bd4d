#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the program alone (the tests and
# benchmarks are left to probar.sh), lays out the installation folder
# (TARVO_CARPETA, ~/tarvo by default) and starts the program there.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
cd "$raiz"
bash scripts/preparar.sh
bash scripts/compilar.sh build -- tarvo

carpeta="${TARVO_CARPETA:-$HOME/tarvo}"
mkdir -p "$carpeta"
# Templates are the program's own and always current; layouts, pictures
# and settings the user may have changed are only added when missing.
rm -rf "$carpeta/origen"
cp -r origen "$carpeta/origen"
mkdir -p "$carpeta/reportes" "$carpeta/recursos"
cp -rn reportes/. "$carpeta/reportes/" 2>/dev/null || true
cp -rn recursos/. "$carpeta/recursos/" 2>/dev/null || true
[ -f "$carpeta/instalacion.ini" ] || install -m 600 recursos/instalacion.ini "$carpeta/instalacion.ini"
# The pictures the build drew: clock digits, bars, backgrounds.
mkdir -p "$carpeta/fondos"
cp -rn build/dibujos/recursos/. "$carpeta/recursos/"
cp -rn build/dibujos/fondos/. "$carpeta/fondos/"

# The desktop's launcher and icon (freedesktop conventions, for this user).
datos="${XDG_DATA_HOME:-$HOME/.local/share}"
mkdir -p "$datos/icons/hicolor" "$datos/applications"
cp -r build/dibujos/iconos/hicolor/. "$datos/icons/hicolor/"
cat > "$datos/applications/tarvo.desktop" <<FIN
[Desktop Entry]
Type=Application
Name=Tarvo
GenericName=Contabilidad
Comment=Contabilidad, libros legales y libros de IVA
Exec="$raiz/build/app/tarvo"
Path=$carpeta
Icon=tarvo
Terminal=false
Categories=Office;Finance;
FIN

cd "$carpeta"
exec "$raiz/build/app/tarvo"
