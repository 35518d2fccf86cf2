<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>ql::FileListModel</name>
    <message>
        <source>Папка</source>
        <translation>Folder</translation>
    </message>
</context>
</TS>
