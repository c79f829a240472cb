<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CutList</name>
    <message>
        <location filename="../../ui/plan_output.cpp" line="49"/>
        <source>%1 is one of the program&apos;s own files (the stock, the order, the result or the settings) and is not written over. Choose another file.</source>
        <translation>%1 es uno de los archivos propios del programa (el stock, el pedido, el resultado o la configuración) y no se sobrescribe. Elija otro archivo.</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="92"/>
        <source>Drum</source>
        <translation>Bobina</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="93"/>
        <source>Cable</source>
        <translation>Cable</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="94"/>
        <source>Drum reference</source>
        <translation>Referencia bobina</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="95"/>
        <source>Drum length</source>
        <translation>Longitud bobina</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="96"/>
        <source>Piece</source>
        <translation>Pieza</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="97"/>
        <source>Pieces on drum</source>
        <translation>Piezas de la bobina</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="98"/>
        <source>Piece length</source>
        <translation>Longitud pieza</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="99"/>
        <source>Piece reference</source>
        <translation>Referencia pieza</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="100"/>
        <source>Rest</source>
        <translation>Resto</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="101"/>
        <source>Rest goes</source>
        <translation>Destino del resto</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="102"/>
        <source>scrap</source>
        <translation>desperdicio</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="103"/>
        <source>back to stock</source>
        <translation>vuelve al stock</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="120"/>
        <source>Save cut list</source>
        <translation>Guardar lista de corte</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="121"/>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="99"/>
        <source>No cable type</source>
        <translation>Sin tipo de cable</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="102"/>
        <source>%1: drums used %2, pieces placed %3, unplaced %4, utilisation %5 %</source>
        <translation>%1: bobinas usadas %2, piezas colocadas %3, sin colocar %4, aprovechamiento %5 %</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="119"/>
        <source>Drums used: %1 (length %2)</source>
        <translation>Bobinas usadas: %1 (longitud %2)</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="122"/>
        <source>Pieces placed: %1 (length %2)</source>
        <translation>Piezas asignadas: %1 (longitud %2)</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="125"/>
        <source>Pieces unplaced: %1 (length %2)</source>
        <translation>Piezas sin asignar: %1 (longitud %2)</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="128"/>
        <source>Total cut loss: %1</source>
        <translation>Pérdida de corte total: %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="129"/>
        <source>Total scrap: %1</source>
        <translation>Desperdicio total: %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="130"/>
        <source>Back to stock: %1</source>
        <translation>Vuelve al stock: %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="131"/>
        <source>Utilisation: %1 %</source>
        <translation>Aprovechamiento: %1 %</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="142"/>
        <source>Optimal: no plan loses less</source>
        <translation>Óptimo: ningún plan pierde menos</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="145"/>
        <source>Placed %1; no plan can place more than %2</source>
        <translation>Colocado %1; ningún plan coloca más de %2</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="149"/>
        <source>Lost material %1; no plan can lose less than %2</source>
        <translation>Material perdido %1; ningún plan pierde menos de %2</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="233"/>
        <source>scrap %1</source>
        <translation>desperdicio %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="326"/>
        <location filename="../../ui/cutting_diagram.cpp" line="362"/>
        <location filename="../../ui/result_pane.cpp" line="310"/>
        <source>Cutting diagram</source>
        <translation>Diagrama de corte</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="327"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="328"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../../ui/dialogs.cpp" line="94"/>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <location filename="../../ui/dialogs.cpp" line="159"/>
        <source>Print preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <location filename="../../ui/error_text.cpp" line="17"/>
        <source>Fixed</source>
        <translation>Fija</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="18"/>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="19"/>
        <source>Maximum cut loss length</source>
        <translation>Pérdida de corte máxima</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="20"/>
        <source>Minimum rest length</source>
        <translation>Longitud mínima de resto</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="21"/>
        <source>Calculation precision</source>
        <translation>Precisión de cálculo</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="22"/>
        <source>Max. calc. per combi</source>
        <translation>Cálc. máx. por combinación</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="23"/>
        <source>Stock</source>
        <translation>Stock</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="24"/>
        <source>Order</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="33"/>
        <source>No such file or directory</source>
        <translation>No existe el archivo o el directorio</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="34"/>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="35"/>
        <source>Operation not permitted</source>
        <translation>Operación no permitida</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="36"/>
        <source>No space left on device</source>
        <translation>No queda espacio en el dispositivo</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="37"/>
        <source>Disk quota exceeded</source>
        <translation>Se ha superado la cuota de disco</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="38"/>
        <source>File too large</source>
        <translation>Archivo demasiado grande</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="39"/>
        <source>Is a directory</source>
        <translation>Es un directorio</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="40"/>
        <source>Not a directory</source>
        <translation>No es un directorio</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="41"/>
        <source>Read-only file system</source>
        <translation>Sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="42"/>
        <source>File exists</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="35"/>
        <source>Cannot open file &quot;%1&quot;. It is not a regular file (a folder, device or pipe), so it is not read.</source>
        <translation>No se puede abrir el archivo &quot;%1&quot;. No es un archivo normal (es una carpeta, un dispositivo o una tubería), por lo que no se lee.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="39"/>
        <source>Cannot open file &quot;%1&quot;. It is larger than %2 MB, the most this file may hold, so it is not read.</source>
        <translation>No se puede abrir el archivo &quot;%1&quot;. Ocupa más de %2 MB, el máximo que puede tener este archivo, por lo que no se lee.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="47"/>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>No se puede abrir el archivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="43"/>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="50"/>
        <source>The first line &apos;%1&apos; names none of the fields %2</source>
        <translation>La primera línea &quot;%1&quot; no nombra ninguno de los campos %2</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="53"/>
        <source>List index out of bounds (%1): the line has %2 values, more than the %3 columns named in the header</source>
        <translation>Índice de lista fuera de límites (%1): la línea tiene %2 valores, más que las %3 columnas que nombra la cabecera</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="57"/>
        <source>The bytes %1 (hex) are not valid UTF-8, the encoding the byte-order mark at the start of the file names</source>
        <translation>Los bytes %1 (hex) no son UTF-8 válido, la codificación que indica la marca de orden de bytes al principio del archivo</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="61"/>
        <source>List index out of bounds (%1)</source>
        <translation>Índice de lista fuera de límites (%1)</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="64"/>
        <source>Record index out of range (%1)</source>
        <translation>Índice de registro fuera de rango (%1)</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="67"/>
        <source>Field &apos;%1&apos; cannot be modified</source>
        <translation>El campo &quot;%1&quot; no se puede modificar</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="70"/>
        <source>Type mismatch for field &apos;%1&apos;, expecting: Integer actual: Text</source>
        <translation>Tipo incompatible para el campo &quot;%1&quot;; se esperaba: entero, se recibió: texto</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="74"/>
        <source>Type mismatch for field &apos;%1&apos;, expecting: Text actual: Integer</source>
        <translation>Tipo incompatible para el campo &quot;%1&quot;; se esperaba: texto, se recibió: entero</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="78"/>
        <source>&apos;%1&apos; is not a valid value for field &apos;%2&apos;. The allowed range is %3 to %4</source>
        <translation>&quot;%1&quot; no es un valor válido para el campo &quot;%2&quot;. El rango permitido es de %3 a %4</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="82"/>
        <source>&apos;%1&apos; is not a valid integer value for field &apos;%2&apos;</source>
        <translation>&quot;%1&quot; no es un valor entero válido para el campo &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="85"/>
        <source>The text &apos;%1&apos; for field &apos;%2&apos; is %3 characters long; the field takes at most %4 characters</source>
        <translation>El texto &quot;%1&quot; para el campo &quot;%2&quot; tiene %3 caracteres; el campo admite como máximo %4 caracteres</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="89"/>
        <source>The text &apos;%1&apos; for field &apos;%2&apos; holds a TAB; the field takes one line of text without TABs</source>
        <translation>El texto &quot;%1&quot; para el campo &quot;%2&quot; contiene un tabulador; el campo admite una sola línea de texto sin tabuladores</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="93"/>
        <source>The text &apos;%1&apos; for field &apos;%2&apos; holds a line break; the field takes one line of text without TABs</source>
        <translation>El texto &quot;%1&quot; para el campo &quot;%2&quot; contiene un salto de línea; el campo admite una sola línea de texto sin tabuladores</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="97"/>
        <source>Cannot perform this operation on a closed dataset</source>
        <translation>No se puede realizar esta operación en un conjunto de datos cerrado</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="100"/>
        <source>Cannot perform this operation on an empty dataset</source>
        <translation>No se puede realizar esta operación en un conjunto de datos vacío</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="103"/>
        <source>&apos;%1&apos; is not a valid integer value for setting &apos;%2&apos;</source>
        <translation>&quot;%1&quot; no es un valor entero válido para el ajuste &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="106"/>
        <source>&apos;%1&apos; is not a valid value for setting &apos;%2&apos;; it may be %3</source>
        <translation>«%1» no es un valor válido para el ajuste «%2»; puede ser %3</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="109"/>
        <source>&apos;%1&apos; is not a valid value for setting &apos;%2&apos;; it must be from %3 to %4</source>
        <translation>«%1» no es un valor válido para el ajuste «%2»; debe estar entre %3 y %4</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="113"/>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="116"/>
        <source>Cannot write to file &quot;%1&quot;. %2</source>
        <translation>No se puede escribir en el archivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="119"/>
        <source>Cannot create the folder &quot;%1&quot;. %2</source>
        <translation>No se puede crear la carpeta &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="122"/>
        <source>Cannot create the folder &quot;%1&quot;. A file of that name exists</source>
        <translation>No se puede crear la carpeta &quot;%1&quot;. Ya existe un archivo con ese nombre</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="125"/>
        <source>&quot;%1&quot; is read-only, so it is not replaced.</source>
        <translation>&quot;%1&quot; es de solo lectura, por lo que no se sustituye.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="128"/>
        <source>&quot;%1&quot; belongs to another user, so it is not replaced.</source>
        <translation>&quot;%1&quot; pertenece a otro usuario, por lo que no se sustituye.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="131"/>
        <source>Cannot create file &quot;%1&quot;. A pipe, device or other special file is in its place, so it is not replaced.</source>
        <translation>No se puede crear el archivo &quot;%1&quot;. En su lugar hay una tubería, un dispositivo u otro archivo especial, que no se sustituye.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="135"/>
        <source>&quot;%1&quot; belongs to another user (%2), so it is neither followed nor used; it is left as it is.</source>
        <translation>&quot;%1&quot; pertenece a otro usuario (%2), por lo que no se sigue ni se usa; se deja como está.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="151"/>
        <source>An update of the stock and the order was cut short and could not be finished or undone (see &quot;%1&quot;). No plan is applied until the stock and the order files are checked and that file is removed.</source>
        <translation>Una actualización del stock y del pedido se interrumpió y no se pudo terminar ni deshacer (véase &quot;%1&quot;). No se aplica ningún plan hasta que se revisen los archivos del stock y del pedido y se elimine ese archivo.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="157"/>
        <source>&quot;%1&quot; no longer holds what the plan was made from: the stock changed since it was read; plan again.</source>
        <translation>&quot;%1&quot; ya no contiene aquello a partir de lo que se hizo el plan: el stock cambió desde que se leyó; planifique de nuevo.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="161"/>
        <source>Another update of the stock in &quot;%1&quot; was still writing after %2 seconds, so nothing was done; try again.</source>
        <translation>Otra actualización del stock en &quot;%1&quot; seguía escribiendo después de %2 segundos, así que no se hizo nada; inténtelo de nuevo.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="165"/>
        <source>The setting &apos;%1&apos; is %2; it must be at least %3</source>
        <translation>El ajuste &quot;%1&quot; vale %2; debe ser al menos %3</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="168"/>
        <source>%1 row %2: the length %3 is negative; lengths must be 0 or more</source>
        <translation>%1, fila %2: la longitud %3 es negativa; las longitudes deben ser 0 o más</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="172"/>
        <source>%1 holds %2 pieces in all; at most %3 can be calculated</source>
        <translation>%1 suma %2 piezas en total; como máximo se pueden calcular %3</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="175"/>
        <source>Not enough memory for the pieces of this job</source>
        <translation>No hay memoria suficiente para las piezas de este cálculo</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="178"/>
        <source>The calculation log is off for this run: it lists every piece, and this job has %1, more than the %2 the log takes</source>
        <translation>El registro de cálculo está desactivado en este cálculo: enumera cada pieza, y este cálculo tiene %1, más de las %2 que admite el registro</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="182"/>
        <source>The module &quot;%1&quot; is missing (looked in %2); install the program again</source>
        <translation>Falta el módulo &quot;%1&quot; (buscado en %2); vuelva a instalar el programa</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="186"/>
        <source>The module &quot;%1&quot; cannot be loaded: %2</source>
        <translation>No se puede cargar el módulo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="192"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="189"/>
        <source>%1: line %2: %3</source>
        <translation>%1, línea %2: %3</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="139"/>
        <source>&quot;%1&quot; was changed by another program since it was read, so it is not written over.</source>
        <translation>«%1» ha sido modificado por otro programa desde que se leyó, así que no se sobrescribe.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="143"/>
        <source>&quot;%1&quot; could not be read completely when it was loaded, so it is not written over.</source>
        <translation>«%1» no se pudo leer completo al cargarlo, así que no se sobrescribe.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="147"/>
        <source>%1 Only &quot;%2&quot; was replaced, and it could not be put back; the file as it was is kept as &quot;%2.prev&quot;.</source>
        <translation>%1 Solo se reemplazó «%2» y no se pudo restaurar; el archivo tal como estaba se conserva como «%2.prev».</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <location filename="../../ui/record_table_model.cpp" line="28"/>
        <source>Number</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location filename="../../ui/record_table_model.cpp" line="29"/>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <location filename="../../ui/record_table_model.cpp" line="30"/>
        <location filename="../../ui/result_pane.cpp" line="50"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../../ui/record_table_model.cpp" line="37"/>
        <source>Reference</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <location filename="../../ui/record_table_model.cpp" line="38"/>
        <location filename="../../ui/result_pane.cpp" line="51"/>
        <location filename="../../ui/result_pane.cpp" line="57"/>
        <source>Cable</source>
        <translation>Cable</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="47"/>
        <source>Drum remainder</source>
        <translation>Resto bobina</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="48"/>
        <source>Drum length</source>
        <translation>Long. bobina</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="49"/>
        <source>Lengths</source>
        <translation>Longitudes</translation>
    </message>
    <message>
        <location filename="../../ui/integer_delegate.cpp" line="12"/>
        <source>Whole numbers only</source>
        <translation>Solo números enteros</translation>
    </message>
</context>
<context>
    <name>Labels</name>
    <message>
        <location filename="../../ui/label_sheet.cpp" line="21"/>
        <source>Drum %1, length %2</source>
        <extracomment>%1 the drum&apos;s number in the plan (its result row), %2 the drum&apos;s length</extracomment>
        <translation>Bobina %1, longitud %2</translation>
    </message>
    <message>
        <location filename="../../ui/label_sheet.cpp" line="19"/>
        <source>Length %1</source>
        <translation>Longitud %1</translation>
    </message>
    <message>
        <location filename="../../ui/label_sheet.cpp" line="18"/>
        <source>Piece %1 of %2</source>
        <translation>Pieza %1 de %2</translation>
    </message>
    <message>
        <location filename="../../ui/label_sheet.cpp" line="22"/>
        <source>Rest, back to stock</source>
        <translation>Resto, vuelve al stock</translation>
    </message>
    <message>
        <location filename="../../ui/label_dialog.cpp" line="15"/>
        <location filename="../../ui/plan_output.cpp" line="34"/>
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <location filename="../../ui/label_dialog.cpp" line="17"/>
        <source>Print the labels on:</source>
        <translation>Imprimir las etiquetas en:</translation>
    </message>
    <message>
        <location filename="../../ui/label_dialog.cpp" line="19"/>
        <source>A4 sheet of 3 × 8 labels, 70 × 37 mm each</source>
        <translation>Hoja A4 de 3 × 8 etiquetas, de 70 × 37 mm cada una</translation>
    </message>
    <message>
        <location filename="../../ui/label_dialog.cpp" line="22"/>
        <source>Roll of single labels, 62 × 29 mm</source>
        <translation>Rollo de etiquetas sueltas, 62 × 29 mm</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="38"/>
        <source>The plan cuts no pieces.</source>
        <translation>El plan no corta ninguna pieza.</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="165"/>
        <source>Save labels</source>
        <translation>Guardar etiquetas</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="167"/>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="175"/>
        <source>The labels could not be drawn.</source>
        <translation>No se pudieron dibujar las etiquetas.</translation>
    </message>
</context>
<context>
    <name>LanguageKit</name>
    <message>
        <location filename="../language_kit.cpp" line="23"/>
        <source>English</source>
        <comment>the name of this file&apos;s language, in English</comment>
        <translation>Spanish</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="56"/>
        <source>The language folder &quot;%1&quot; does not exist.</source>
        <translation>La carpeta de idiomas &quot;%1&quot; no existe.</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="81"/>
        <source>The English language file is missing from &quot;%1&quot;; the language cannot be changed.</source>
        <translation>Falta el archivo de idioma inglés en &quot;%1&quot;; no se puede cambiar el idioma.</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="102"/>
        <source>The language cannot be changed: the language files were not found.</source>
        <translation>No se puede cambiar el idioma: no se encontraron los archivos de idioma.</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="108"/>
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
        <location filename="../../ui/main_window.ui" line="80"/>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="25"/>
        <location filename="../../ui/main_window.ui" line="87"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="32"/>
        <location filename="../../ui/main_window.ui" line="94"/>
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
        <location filename="../../ui/main_window.ui" line="108"/>
        <source>Paste from clipboard (Excel format)</source>
        <translation>Pegar desde el portapapeles (formato Excel)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="53"/>
        <location filename="../../ui/main_window.ui" line="115"/>
        <location filename="../../ui/main_window.ui" line="321"/>
        <source>Print grid</source>
        <translation>Imprimir tabla</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="73"/>
        <source>Order</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="101"/>
        <source>Copy to clipboard (Excel format)</source>
        <translation>Copiar al portapapeles (formato Excel)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="135"/>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="139"/>
        <source>Cut loss</source>
        <translation>Pérdida de corte</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="144"/>
        <location filename="../../ui/main_window.ui" line="307"/>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="149"/>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="154"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="159"/>
        <source>Fixed</source>
        <translation>Fija</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="163"/>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="167"/>
        <source>Maximum cut loss length</source>
        <translation>Pérdida de corte máxima</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="171"/>
        <source>Minimum rest length</source>
        <translation>Longitud mínima de resto</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="175"/>
        <source>Calculation precision</source>
        <translation>Precisión de cálculo</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="179"/>
        <source>Max. calc. per combi</source>
        <translation>Cálc. máx. por combinación</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="183"/>
        <source>Fixed cut loss per drum (Default 1)</source>
        <translation>Pérdida de corte fija por bobina (por defecto: 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="191"/>
        <source>Cut loss per ordered length (Default 1)</source>
        <translation>Pérdida de corte por cada longitud pedida (por defecto: 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="199"/>
        <source>Maximum cutloss per drum (Default 10)</source>
        <translation>Pérdida de corte máxima por bobina (por defecto: 10)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="207"/>
        <source>Acceptable minimum for back to stock (Default 10 - 1000+)</source>
        <translation>Longitud mínima de un resto para que vuelva al stock (por defecto: 10 - 1000+)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="215"/>
        <source>Calculation precision (Default 1)</source>
        <translation>Precisión de cálculo (por defecto: 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="223"/>
        <source>Calculation amount (Default 1)</source>
        <translation>Volumen de cálculo (por defecto: 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="234"/>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="239"/>
        <source>Allowance sweep: the quick planning method. Optimise: searches for the plan that wastes least and shows how far it is from the best possible.</source>
        <translation>Barrido de tolerancias: el método de planificación rápido. Optimizar: busca el plan que menos desperdicia y muestra cuánto dista del mejor posible.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="240"/>
        <source>Allowance sweep</source>
        <translation>Barrido de tolerancias</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="241"/>
        <source>Optimise</source>
        <translation>Optimizar</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="245"/>
        <source>Time (s)</source>
        <translation>Tiempo (s)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="249"/>
        <source>Longest time the optimisation may take, in seconds (Default 10)</source>
        <translation>Tiempo máximo que puede durar la optimización, en segundos (predeterminado 10)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="255"/>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="263"/>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="267"/>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="272"/>
        <source>Step &amp; combi. :</source>
        <translation>Paso &amp; comb.:</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="282"/>
        <source>Duration (sec) :</source>
        <translation>Duración (s):</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="292"/>
        <source>No. of calculations made :</source>
        <translation>Cálculos realizados:</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="314"/>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="328"/>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="336"/>
        <source>Save the plan as a cut list for a spreadsheet: one line per piece with its drum and references</source>
        <translation>Guardar el plan como lista de corte para una hoja de cálculo: una línea por pieza con su bobina y referencias</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="337"/>
        <source>Cut list...</source>
        <translation>Lista de corte...</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="344"/>
        <source>Print labels for the pieces and the rests that go back to stock, or save them as a PDF</source>
        <translation>Imprimir etiquetas para las piezas y los restos que vuelven al stock, o guardarlas como PDF</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="345"/>
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="400"/>
        <source>Total scrap</source>
        <translation>Desperdicio total</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="411"/>
        <source>Back to stock</source>
        <translation>Vuelve al stock</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="424"/>
        <source>How far the optimised plan is from the best plan possible</source>
        <translation>Cuánto dista el plan optimizado del mejor plan posible</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="430"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="440"/>
        <source>Find more optimization tools at : </source>
        <translation>Más herramientas de optimización: </translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="445"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="354"/>
        <source>Update stock</source>
        <translation>Actualizar stock</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="362"/>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="353"/>
        <source>Take the plan&apos;s drums and pieces off the stock and the order, and put the rests back in stock</source>
        <translation>Quitar del stock y del pedido las bobinas y las piezas del plan, y devolver los restos al stock</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="361"/>
        <source>Put the stock and the order back as they were before the update</source>
        <translation>Devolver el stock y el pedido a como estaban antes de la actualización</translation>
    </message>
</context>
<context>
    <name>PrjConst</name>
    <message>
        <location filename="../texts.cpp" line="9"/>
        <source>All records will be deleted! Continue?</source>
        <translation>¡Se eliminarán todos los registros! ¿Desea continuar?</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="13"/>
        <source>Stopped!</source>
        <translation>¡Cálculo detenido!</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="17"/>
        <source>Finished!</source>
        <translation>¡Cálculo terminado!</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="18"/>
        <source>This is a FREE Qorvane Solutions tool.</source>
        <translation>Esta es una herramienta GRATUITA de Qorvane Solutions.</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="20"/>
        <source>Find more optimization software and FTTH/FTTX network solutions at:</source>
        <translation>Encuentre más software de optimización y soluciones de red FTTH/FTTX en:</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="26"/>
        <source>Stock</source>
        <translation>Stock</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="30"/>
        <source>Order</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="34"/>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="38"/>
        <source>Remaining stock</source>
        <translation>Stock restante</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="42"/>
        <source>Remaining order</source>
        <translation>Pedido pendiente</translation>
    </message>
</context>
<context>
    <name>RunController</name>
    <message>
        <location filename="../../ui/run_controller.cpp" line="69"/>
        <source>Not enough memory to finish the calculation.</source>
        <translation>No hay memoria suficiente para completar el cálculo.</translation>
    </message>
    <message>
        <location filename="../../ui/run_controller.cpp" line="137"/>
        <source>no cable type</source>
        <translation>sin tipo de cable</translation>
    </message>
    <message>
        <location filename="../../ui/run_controller.cpp" line="139"/>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 de %3)</translation>
    </message>
</context>
<context>
    <name>TMainForm1</name>
    <message>
        <location filename="../../ui/main_window.cpp" line="244"/>
        <source>%1
The calculation log is off.</source>
        <translation>%1
El registro de cálculo está desactivado.</translation>
    </message>
    <message>
        <location filename="../../ui/settings_panel.cpp" line="49"/>
        <source>%1: %2
The default %3 is used.</source>
        <translation>%1: %2
Se utiliza el valor por defecto %3.</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="337"/>
        <source>, line %1</source>
        <translation>, línea %1</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="338"/>
        <source>The rows before that line are loaded.</source>
        <translation>Las filas anteriores a esa línea se han cargado.</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="343"/>
        <source>A copy of the file is kept as &quot;%1&quot;.</source>
        <translation>Se guarda una copia del archivo como «%1».</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="346"/>
        <source>No copy of the file could be made: %1</source>
        <translation>No se pudo hacer una copia del archivo: %1</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="350"/>
        <source>The file was left as it was. It is written over at close only if you change the table and agree.</source>
        <translation>El archivo se ha dejado como estaba. Al cerrar solo se sobrescribe si usted cambia la tabla y lo acepta.</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="370"/>
        <source>%1 was left as it was; the table is kept as &quot;%2&quot;.</source>
        <translation>%1 se ha dejado como estaba; la tabla se guarda como «%2».</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="395"/>
        <source>%1 could not be read completely when it was loaded, and was left as it was.
Replace it with the table as it is now?</source>
        <translation>%1 no se pudo leer por completo al cargarlo y se ha dejado como estaba.
¿Reemplazarlo por la tabla tal como está ahora?</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="413"/>
        <source>%1 was changed by another program since this window loaded or saved it.
Keep mine: replace it with the table of this window.
Keep the file&apos;s: leave it as it is; the changes made here are not saved.</source>
        <translation>%1 ha sido modificado por otro programa desde que esta ventana lo cargó o guardó.
Conservar la mía: reemplazarlo por la tabla de esta ventana.
Conservar la del archivo: dejarlo como está; los cambios hechos aquí no se guardan.</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="419"/>
        <source>Keep mine</source>
        <translation>Conservar la mía</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="420"/>
        <source>Keep the file&apos;s</source>
        <translation>Conservar la del archivo</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="421"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="447"/>
        <source>Close without saving</source>
        <translation>Cerrar sin guardar</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="526"/>
        <source>Clipboard line %1: </source>
        <translation>Portapapeles, línea %1: </translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="522"/>
        <source>Nothing was pasted.</source>
        <translation>No se ha pegado nada.</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="259"/>
        <source>Only the rows of the cable type “%1” are shown, but all %2 rows of every cable type will be deleted! Continue?</source>
        <translation>Solo se muestran las filas del tipo de cable «%1», ¡pero se eliminarán las %2 filas de todos los tipos de cable! ¿Desea continuar?</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="536"/>
        <source>%1 was changed by another program since this window loaded or saved it.
Replace it with the pasted rows?</source>
        <translation>%1 ha sido modificado por otro programa desde que esta ventana lo cargó o guardó.
¿Reemplazarlo por las filas pegadas?</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="255"/>
        <source>An update of the stock that was cut short has been finished: St.dat and Or.dat both hold the stock and the order after the update.</source>
        <translation>Se ha terminado una actualización del stock que se interrumpió: St.dat y Or.dat contienen ambos el stock y el pedido tras la actualización.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="261"/>
        <source>An update of the stock that was cut short has been undone: St.dat and Or.dat both hold the stock and the order as they were before it.</source>
        <translation>Se ha deshecho una actualización del stock que se interrumpió: St.dat y Or.dat contienen ambos el stock y el pedido tal como estaban antes.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="408"/>
        <source>These cable types differ only in letter case or spaces and are planned as different types:

%1

Start all the same?</source>
        <translation>Estos tipos de cable solo se diferencian en mayúsculas/minúsculas o espacios y se planifican como tipos distintos:

%1

¿Iniciar de todos modos?</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="416"/>
        <source>Bound</source>
        <translation>Cota</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="416"/>
        <source>Rounding</source>
        <translation>Redondeo</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="417"/>
        <source>Improving</source>
        <translation>Mejora</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="417"/>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="424"/>
        <source>Lost material %1, bound %2</source>
        <translation>Pérdida de material %1, cota %2</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="481"/>
        <source>The help document &quot;%1&quot; could not be opened.</source>
        <translation>No se pudo abrir el documento de ayuda &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="490"/>
        <source>The web address %1 could not be opened.</source>
        <translation>No se pudo abrir la dirección web %1.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="516"/>
        <source> (read-only)</source>
        <translation> (solo lectura)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="521"/>
        <source>Find more optimization tools at : </source>
        <translation>Más herramientas de optimización: </translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="400"/>
        <source>Drum %1</source>
        <translation>Bobina %1</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="401"/>
        <source>Drum %1: %2</source>
        <translation>Bobina %1: %2</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="425"/>
        <source>Lengths </source>
        <translation>Longitudes </translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="426"/>
        <source>Remaining stock</source>
        <translation>Stock restante</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="427"/>
        <source>Remaining order</source>
        <translation>Pedido pendiente</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="428"/>
        <source>Print labels...</source>
        <translation>Imprimir etiquetas...</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="429"/>
        <source>Save labels as PDF...</source>
        <translation>Guardar etiquetas como PDF...</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="518"/>
        <source>Files are kept in %1</source>
        <translation>Los archivos se guardan en %1</translation>
    </message>
    <message>
        <location filename="../../ui/folder_lock.cpp" line="27"/>
        <source>The data folder %1 is in use by another Reelcut window (process %2 on %3).
Open it read-only (nothing is saved), or quit?</source>
        <translation>La carpeta de datos %1 la está usando otra ventana de Reelcut (proceso %2 en %3).
¿Abrirla en solo lectura (no se guarda nada) o salir?</translation>
    </message>
    <message>
        <location filename="../../ui/folder_lock.cpp" line="35"/>
        <source>The data folder %1 cannot be locked, so changes could not be saved safely.
Open it read-only (nothing is saved), or quit?</source>
        <translation>La carpeta de datos %1 no se puede bloquear, así que los cambios no podrían guardarse con seguridad.
¿Abrirla en solo lectura (no se guarda nada) o salir?</translation>
    </message>
    <message>
        <location filename="../../ui/folder_lock.cpp" line="43"/>
        <source>Open read-only</source>
        <translation>Abrir en solo lectura</translation>
    </message>
    <message>
        <location filename="../../ui/folder_lock.cpp" line="44"/>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="424"/>
        <source>Cutting diagram</source>
        <translation>Diagrama de corte</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="87"/>
        <source>This window only looks at the data folder, which another window holds: the stock is not updated.</source>
        <translation>Esta ventana solo consulta la carpeta de datos, que tiene otra ventana: el stock no se actualiza.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="92"/>
        <source>The calculation was stopped, so its plan is not complete: the stock is not updated from it. Start the calculation again and let it finish.</source>
        <translation>El cálculo se detuvo, así que su plan no está completo: el stock no se actualiza con él. Inicie de nuevo el cálculo y déjelo terminar.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="97"/>
        <source>The result was changed in the grid, so it is no longer the calculated plan: the stock is not updated from it. Start the calculation again.</source>
        <translation>El resultado se modificó en la tabla, así que ya no es el plan calculado: el stock no se actualiza con él. Inicie de nuevo el cálculo.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="102"/>
        <source>The stock or the order was changed after the calculation, so the plan no longer fits them: the stock is not updated. Start the calculation again.</source>
        <translation>El stock o el pedido se modificó después del cálculo, así que el plan ya no les corresponde: el stock no se actualiza. Inicie de nuevo el cálculo.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="122"/>
        <source>The stock was not updated.</source>
        <translation>El stock no se ha actualizado.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="132"/>
        <source>The plan cuts nothing, so the stock and the order stay as they are.</source>
        <translation>El plan no corta nada, así que el stock y el pedido quedan como están.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="138"/>
        <source>Update the stock and the order from this plan?

Drums used: %1 (stock rows used up: %2)
Rests back to stock as rows of their own: %3
Rests thrown away as scrap: %4
Order pieces cut and taken off the order: %5 (order rows done: %6)

St.dat and Or.dat are saved at once; the files as they were are kept as St.dat.prev and Or.dat.prev. Undo puts everything back until the next Start.</source>
        <translation>¿Actualizar el stock y el pedido según este plan?

Bobinas usadas: %1 (filas de stock agotadas: %2)
Restos que vuelven al stock como filas propias: %3
Restos desechados como desperdicio: %4
Piezas cortadas y retiradas del pedido: %5 (filas de pedido terminadas: %6)

St.dat y Or.dat se guardan a la vez; los archivos tal como estaban se conservan como St.dat.prev y Or.dat.prev. Deshacer lo devuelve todo hasta el próximo Iniciar.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="190"/>
        <source>Undo the update of the stock? The stock and the order, and St.dat and Or.dat, go back to what they were before it.</source>
        <translation>¿Deshacer la actualización del stock? El stock y el pedido, y St.dat y Or.dat, vuelven a como estaban antes.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="196"/>
        <source>The changes made to the stock or the order since the update are lost.</source>
        <translation>Se pierden los cambios hechos en el stock o el pedido desde la actualización.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="208"/>
        <source>Nothing was undone.</source>
        <translation>No se ha deshecho nada.</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="139"/>
        <source>Saved: %1</source>
        <translation>Guardado: %1</translation>
    </message>
</context>
<context>
    <name>TablePane</name>
    <message>
        <location filename="../../ui/table_pane.cpp" line="189"/>
        <source>All cable types</source>
        <translation>Todos los tipos de cable</translation>
    </message>
</context>
</TS>
