<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Diagram</name>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="67"/>
        <source>Drums used: %1 (length %2)</source>
        <translation>Bobinas usadas: %1 (longitud %2)</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="70"/>
        <source>Pieces placed: %1 (length %2)</source>
        <translation>Piezas asignadas: %1 (longitud %2)</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="73"/>
        <source>Pieces unplaced: %1 (length %2)</source>
        <translation>Piezas sin asignar: %1 (longitud %2)</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="76"/>
        <source>Total cut loss: %1</source>
        <translation>Pérdida de corte total: %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="77"/>
        <source>Total scrap: %1</source>
        <translation>Desperdicio total: %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="78"/>
        <source>Back to stock: %1</source>
        <translation>Vuelve al stock: %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="79"/>
        <source>Utilisation: %1 %</source>
        <translation>Aprovechamiento: %1 %</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="136"/>
        <source>scrap %1</source>
        <translation>desperdicio %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="222"/>
        <location filename="../../ui/cutting_diagram.cpp" line="256"/>
        <location filename="../../ui/main_window.cpp" line="687"/>
        <source>Cutting diagram</source>
        <translation>Diagrama de corte</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="223"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="224"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../../ui/dialogs.cpp" line="90"/>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <location filename="../../ui/dialogs.cpp" line="150"/>
        <source>Print preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <location filename="../../ui/main_window.cpp" line="108"/>
        <location filename="../../ui/main_window.cpp" line="114"/>
        <location filename="../../ui/main_window.cpp" line="120"/>
        <location filename="../../ui/main_window.cpp" line="126"/>
        <source>Number</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="109"/>
        <location filename="../../ui/main_window.cpp" line="115"/>
        <location filename="../../ui/main_window.cpp" line="121"/>
        <location filename="../../ui/main_window.cpp" line="127"/>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="110"/>
        <location filename="../../ui/main_window.cpp" line="116"/>
        <location filename="../../ui/main_window.cpp" line="122"/>
        <location filename="../../ui/main_window.cpp" line="128"/>
        <location filename="../../ui/main_window.cpp" line="134"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="131"/>
        <source>Drum remainder</source>
        <translation>Resto bobina</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="132"/>
        <source>Drum length</source>
        <translation>Long. bobina</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="133"/>
        <source>Lengths</source>
        <translation>Longitudes</translation>
    </message>
</context>
<context>
    <name>LanguageKit</name>
    <message>
        <location filename="../language_kit.cpp" line="22"/>
        <source>English</source>
        <comment>the name of this file&apos;s language, in English</comment>
        <translation>Spanish</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="55"/>
        <source>The language folder &quot;%1&quot; does not exist.</source>
        <translation>La carpeta de idiomas &quot;%1&quot; no existe.</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="80"/>
        <source>The English language file is missing from &quot;%1&quot;; the language cannot be changed.</source>
        <translation>Falta el archivo de idioma inglés en &quot;%1&quot;; no se puede cambiar el idioma.</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="101"/>
        <source>The language cannot be changed: the language files were not found.</source>
        <translation>No se puede cambiar el idioma: no se encontraron los archivos de idioma.</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="107"/>
        <source>The language file &quot;%1&quot; cannot be read.</source>
        <translation>No se puede leer el archivo de idioma &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>MainForm1</name>
    <message>
        <location filename="../../ui/main_window.ui" line="11"/>
        <source>Stock</source>
        <translation>Stock</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="18"/>
        <location filename="../../ui/main_window.ui" line="77"/>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="25"/>
        <location filename="../../ui/main_window.ui" line="84"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="32"/>
        <location filename="../../ui/main_window.ui" line="91"/>
        <source>Delete all</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="39"/>
        <source>Copy all records to the clipboard (Excel format)</source>
        <translation>Copiar todos los registros al portapapeles (formato Excel)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="46"/>
        <location filename="../../ui/main_window.ui" line="105"/>
        <source>Paste from clipboard (Excel format)</source>
        <translation>Pegar desde el portapapeles (formato Excel)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="53"/>
        <location filename="../../ui/main_window.ui" line="112"/>
        <location filename="../../ui/main_window.ui" line="295"/>
        <source>Print grid</source>
        <translation>Imprimir tabla</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="70"/>
        <source>Order</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="98"/>
        <source>Copy to clipboard (Excel format)</source>
        <translation>Copiar al portapapeles (formato Excel)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="129"/>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="133"/>
        <source>Cut loss</source>
        <translation>Pérdida de corte</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="138"/>
        <location filename="../../ui/main_window.ui" line="281"/>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="143"/>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="148"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="153"/>
        <source>Fixed</source>
        <translation>Fija</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="157"/>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="161"/>
        <source>Maximum cut loss length</source>
        <translation>Pérdida de corte máxima</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="165"/>
        <source>Minimum rest length</source>
        <translation>Longitud mínima de resto</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="169"/>
        <source>Calculation precision</source>
        <translation>Precisión de cálculo</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="173"/>
        <source>Max. calc. per combi</source>
        <translation>Cálc. máx. por combinación</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="177"/>
        <source>Fixed cut loss per drum (Default 1)</source>
        <translation>Pérdida de corte fija por bobina (por defecto: 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="185"/>
        <source>Cut loss per ordered length (Default 1)</source>
        <translation>Pérdida de corte por cada longitud pedida (por defecto: 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="193"/>
        <source>Maximum cutloss per drum (Default 10)</source>
        <translation>Pérdida de corte máxima por bobina (por defecto: 10)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="201"/>
        <source>Acceptable minimum for back to stock (Default 10 - 1000+)</source>
        <translation>Longitud mínima de un resto para que vuelva al stock (por defecto: 10 - 1000+)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="209"/>
        <source>Calculation precision (Default 1)</source>
        <translation>Precisión de cálculo (por defecto: 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="217"/>
        <source>Calculation amount (Default 1)</source>
        <translation>Volumen de cálculo (por defecto: 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="228"/>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="236"/>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="240"/>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="245"/>
        <source>Step &amp; combi. :</source>
        <translation>Paso &amp; comb.:</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="255"/>
        <source>Duration (sec) :</source>
        <translation>Duración (s):</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="265"/>
        <source>No. of calculations made :</source>
        <translation>Cálculos realizados:</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="288"/>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="302"/>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="341"/>
        <source>Total scrap</source>
        <translation>Desperdicio total</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="352"/>
        <source>Back to stock</source>
        <translation>Vuelve al stock</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="364"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="374"/>
        <source>Find more optimization tools at : </source>
        <translation>Más herramientas de optimización: </translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="379"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>PrjConst</name>
    <message>
        <location filename="../texts.cpp" line="8"/>
        <source>All records will be deleted! Continue?</source>
        <translation>¡Se eliminarán todos los registros! ¿Desea continuar?</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="12"/>
        <source>Stopped!</source>
        <translation>¡Cálculo detenido!</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="16"/>
        <source>Finished!</source>
        <translation>¡Cálculo terminado!</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="17"/>
        <source>This is a FREE Qorvane Solutions tool.</source>
        <translation>Esta es una herramienta GRATUITA de Qorvane Solutions.</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="19"/>
        <source>Find more optimization software and FTTH/FTTX network solutions at:</source>
        <translation>Encuentre más software de optimización y soluciones de red FTTH/FTTX en:</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="25"/>
        <source>Stock</source>
        <translation>Stock</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="29"/>
        <source>Order</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="33"/>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="37"/>
        <source>Remaining stock</source>
        <translation>Stock restante</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="41"/>
        <source>Remaining order</source>
        <translation>Pedido pendiente</translation>
    </message>
</context>
<context>
    <name>RunController</name>
    <message>
        <location filename="../../ui/run_controller.cpp" line="42"/>
        <source>Not enough memory to finish the calculation.</source>
        <translation>No hay memoria suficiente para completar el cálculo.</translation>
    </message>
</context>
<context>
    <name>TMainForm1</name>
    <message>
        <location filename="../../ui/main_window.cpp" line="329"/>
        <source>%1
The calculation log is off.</source>
        <translation>%1
El registro de cálculo está desactivado.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="360"/>
        <source>%1: %2
The default %3 is used.</source>
        <translation>%1: %2
Se utiliza el valor por defecto %3.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="431"/>
        <source>, line %1</source>
        <translation>, línea %1</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="432"/>
        <source>The rows before that line are loaded.</source>
        <translation>Las filas anteriores a esa línea se han cargado.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="445"/>
        <source>A copy of the file is kept as &quot;%1&quot;.</source>
        <translation>Se guarda una copia del archivo como «%1».</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="449"/>
        <source>No copy of the file could be made: %1</source>
        <translation>No se pudo hacer una copia del archivo: %1</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="454"/>
        <source>The file was left as it was. It is written over at close only if you change the table and agree.</source>
        <translation>El archivo se ha dejado como estaba. Al cerrar solo se sobrescribe si usted cambia la tabla y lo acepta.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="509"/>
        <source>%1 was left as it was; the table is kept as &quot;%2&quot;.</source>
        <translation>%1 se ha dejado como estaba; la tabla se guarda como «%2».</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="533"/>
        <source>%1 could not be read completely when it was loaded, and was left as it was.
Replace it with the table as it is now?</source>
        <translation>%1 no se pudo leer por completo al cargarlo y se ha dejado como estaba.
¿Reemplazarlo por la tabla tal como está ahora?</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="546"/>
        <source>%1 was changed by another program since this window loaded or saved it.
Keep mine: replace it with the table of this window.
Keep the file&apos;s: leave it as it is; the changes made here are not saved.</source>
        <translation>%1 ha sido modificado por otro programa desde que esta ventana lo cargó o guardó.
Conservar la mía: reemplazarlo por la tabla de esta ventana.
Conservar la del archivo: dejarlo como está; los cambios hechos aquí no se guardan.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="552"/>
        <source>Keep mine</source>
        <translation>Conservar la mía</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="553"/>
        <source>Keep the file&apos;s</source>
        <translation>Conservar la del archivo</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="554"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="578"/>
        <source>Close without saving</source>
        <translation>Cerrar sin guardar</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="762"/>
        <source>Clipboard line %1: </source>
        <translation>Portapapeles, línea %1: </translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="766"/>
        <location filename="../../ui/main_window.cpp" line="786"/>
        <source>Nothing was pasted.</source>
        <translation>No se ha pegado nada.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="777"/>
        <source>%1 was changed by another program since this window loaded or saved it.
Replace it with the pasted rows?</source>
        <translation>%1 ha sido modificado por otro programa desde que esta ventana lo cargó o guardó.
¿Reemplazarlo por las filas pegadas?</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="984"/>
        <source>The help document &quot;%1&quot; could not be opened.</source>
        <translation>No se pudo abrir el documento de ayuda &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="993"/>
        <source>The web address %1 could not be opened.</source>
        <translation>No se pudo abrir la dirección web %1.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="1019"/>
        <source> (read-only)</source>
        <translation> (solo lectura)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="1024"/>
        <source>Find more optimization tools at : </source>
        <translation>Más herramientas de optimización: </translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="1027"/>
        <source>Lengths </source>
        <translation>Longitudes </translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="1028"/>
        <source>Remaining stock</source>
        <translation>Stock restante</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="1029"/>
        <source>Remaining order</source>
        <translation>Pedido pendiente</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="1021"/>
        <source>Files are kept in %1</source>
        <translation>Los archivos se guardan en %1</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="391"/>
        <source>The data folder %1 is in use by another Reelcut window (process %2 on %3).
Open it read-only (nothing is saved), or quit?</source>
        <translation>La carpeta de datos %1 la está usando otra ventana de Reelcut (proceso %2 en %3).
¿Abrirla en solo lectura (no se guarda nada) o salir?</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="399"/>
        <source>The data folder %1 cannot be locked, so changes could not be saved safely.
Open it read-only (nothing is saved), or quit?</source>
        <translation>La carpeta de datos %1 no se puede bloquear, así que los cambios no podrían guardarse con seguridad.
¿Abrirla en solo lectura (no se guarda nada) o salir?</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="408"/>
        <source>Open read-only</source>
        <translation>Abrir en solo lectura</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="409"/>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="1026"/>
        <source>Cutting diagram</source>
        <translation>Diagrama de corte</translation>
    </message>
</context>
</TS>
