#!/usr/bin/env bash
# Every call that writes, copies, renames, deletes or makes an entry on disk
# belongs to platform/, where the file gate keeps it inside its root and off
# links. Fails, naming the lines, when such a call appears anywhere else in
# the program's sources.
set -uo pipefail
root=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
cd "$root" || exit 2

folders=(app cli designer document graphic_dialog model render skinfile)
patterns=(
  'QFile::(copy|rename|remove|link|resize|setPermissions|moveToTrash)\b'
  '\bQSaveFile\b'
  '\bQImageWriter(\s+[[:alpha:]_][[:alnum:]_]*)?\s*[({]'
  '\bQTemporaryFile\b'
  'QIODevice::(WriteOnly|ReadWrite|Append|Truncate|NewOnly)'
  '\.(mkpath|mkdir|rmdir|rmpath|removeRecursively)\s*\('
  'QDir\(\)\.(rename|remove)\s*\('
  '(^|[^.>[:alnum:]_])(::)?(fopen|freopen|creat|unlink|unlinkat|rmdir|mkdir|mkdirat|rename|renameat|renameat2|symlink|symlinkat|link|linkat|truncate|ftruncate|mkfifo|mknod)\s*\('
  '\bO_(WRONLY|RDWR|CREAT|TRUNC|APPEND)\b'
  'std::(filesystem|ofstream|fstream)\b'
  '\.save\(\s*[^&)[:space:]]'
  '\b(DeleteFile|MoveFile|MoveFileEx|CopyFile|CopyFileEx|CreateDirectory|CreateDirectoryEx|RemoveDirectory|ReplaceFile|CreateHardLink|CreateSymbolicLink|SHFileOperation)[AW]?\s*\('
  '\b(GENERIC_WRITE|FILE_GENERIC_WRITE|CREATE_ALWAYS|CREATE_NEW|TRUNCATE_EXISTING)\b'
)

found=0
for pattern in "${patterns[@]}"; do
  existing=()
  for f in "${folders[@]}"; do [ -d "$f" ] && existing+=("$f"); done
  # Writing into memory (a QBuffer) is no file operation.
  if hits=$(grep -rnE --include='*.cpp' --include='*.h' -- "$pattern" "${existing[@]}" | grep -vE 'buffer\.open\('); then
    echo "file-system call outside platform/ ($pattern):"
    echo "$hits"
    found=1
  fi
done
if [ $found -ne 0 ]; then
  echo "Use ql::FileGate (platform/filegate.h) for these." >&2
  exit 1
fi
echo "no writing or copying file-system call outside platform/"
