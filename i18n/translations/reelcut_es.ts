<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Diagram</name>
    <message>
        <source>Drums used: %1 (length %2)</source>
        <translation>Bobinas usadas: %1 (longitud %2)</translation>
    </message>
    <message>
        <source>Pieces placed: %1 (length %2)</source>
        <translation>Piezas asignadas: %1 (longitud %2)</translation>
    </message>
    <message>
        <source>Pieces unplaced: %1 (length %2)</source>
        <translation>Piezas sin asignar: %1 (longitud %2)</translation>
    </message>
    <message>
        <source>Total cut loss: %1</source>
        <translation>Pérdida de corte total: %1</translation>
    </message>
    <message>
        <source>Total scrap: %1</source>
        <translation>Desperdicio total: %1</translation>
    </message>
    <message>
        <source>Back to stock: %1</source>
        <translation>Vuelve al stock: %1</translation>
    </message>
    <message>
        <source>Utilisation: %1 %</source>
        <translation>Aprovechamiento: %1 %</translation>
    </message>
    <message>
        <source>scrap %1</source>
        <translation>desperdicio %1</translation>
    </message>
    <message>
        <source>Cutting diagram</source>
        <translation>Diagrama de corte</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>Number</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Drum remainder</source>
        <translation>Resto bobina</translation>
    </message>
    <message>
        <source>Drum length</source>
        <translation>Long. bobina</translation>
    </message>
    <message>
        <source>Lengths</source>
        <translation>Longitudes</translation>
    </message>
</context>
<context>
    <name>LanguageKit</name>
    <message>
        <source>English</source>
        <comment>the name of this file&apos;s language, in English</comment>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>The language folder &quot;%1&quot; does not exist.</source>
        <translation>La carpeta de idiomas &quot;%1&quot; no existe.</translation>
    </message>
    <message>
        <source>The English language file is missing from &quot;%1&quot;; the language cannot be changed.</source>
        <translation>Falta el archivo de idioma inglés en &quot;%1&quot;; no se puede cambiar el idioma.</translation>
    </message>
    <message>
        <source>The language cannot be changed: the language files were not found.</source>
        <translation>No se puede cambiar el idioma: no se encontraron los archivos de idioma.</translation>
    </message>
    <message>
        <source>The language file &quot;%1&quot; cannot be read.</source>
        <translation>No se puede leer el archivo de idioma &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>MainForm1</name>
    <message>
        <source>Stock</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Copy all records to the clipboard (Excel format)</source>
        <translation>Copiar todos los registros al portapapeles (formato Excel)</translation>
    </message>
    <message>
        <source>Paste from clipboard (Excel format)</source>
        <translation>Pegar desde el portapapeles (formato Excel)</translation>
    </message>
    <message>
        <source>Print grid</source>
        <translation>Imprimir tabla</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Copy to clipboard (Excel format)</source>
        <translation>Copiar al portapapeles (formato Excel)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Cut loss</source>
        <translation>Pérdida de corte</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fija</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Maximum cut loss length</source>
        <translation>Pérdida de corte máxima</translation>
    </message>
    <message>
        <source>Minimum rest length</source>
        <translation>Longitud mínima de resto</translation>
    </message>
    <message>
        <source>Calculation precision</source>
        <translation>Precisión de cálculo</translation>
    </message>
    <message>
        <source>Max. calc. per combi</source>
        <translation>Cálc. máx. por combinación</translation>
    </message>
    <message>
        <source>Fixed cut loss per drum (Default 1)</source>
        <translation>Pérdida de corte fija por bobina (por defecto: 1)</translation>
    </message>
    <message>
        <source>Cut loss per ordered length (Default 1)</source>
        <translation>Pérdida de corte por cada longitud pedida (por defecto: 1)</translation>
    </message>
    <message>
        <source>Maximum cutloss per drum (Default 10)</source>
        <translation>Pérdida de corte máxima por bobina (por defecto: 10)</translation>
    </message>
    <message>
        <source>Acceptable minimum for back to stock (Default 10 - 1000+)</source>
        <translation>Longitud mínima de un resto para que vuelva al stock (por defecto: 10 - 1000+)</translation>
    </message>
    <message>
        <source>Calculation precision (Default 1)</source>
        <translation>Precisión de cálculo (por defecto: 1)</translation>
    </message>
    <message>
        <source>Calculation amount (Default 1)</source>
        <translation>Volumen de cálculo (por defecto: 1)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Step &amp; combi. :</source>
        <translation>Paso &amp; comb.:</translation>
    </message>
    <message>
        <source>Duration (sec) :</source>
        <translation>Duración (s):</translation>
    </message>
    <message>
        <source>No. of calculations made :</source>
        <translation>Cálculos realizados:</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Total scrap</source>
        <translation>Desperdicio total</translation>
    </message>
    <message>
        <source>Back to stock</source>
        <translation>Vuelve al stock</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Find more optimization tools at : </source>
        <translation>Más herramientas de optimización: </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>PrjConst</name>
    <message>
        <source>All records will be deleted! Continue?</source>
        <translation>¡Se eliminarán todos los registros! ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Stopped!</source>
        <translation>¡Cálculo detenido!</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>¡Cálculo terminado!</translation>
    </message>
    <message>
        <source>This is a FREE Qorvane Solutions tool.</source>
        <translation>Esta es una herramienta GRATUITA de Qorvane Solutions.</translation>
    </message>
    <message>
        <source>Find more optimization software and FTTH/FTTX network solutions at:</source>
        <translation>Encuentre más software de optimización y soluciones de red FTTH/FTTX en:</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Remaining stock</source>
        <translation>Stock restante</translation>
    </message>
    <message>
        <source>Remaining order</source>
        <translation>Pedido pendiente</translation>
    </message>
</context>
<context>
    <name>RunController</name>
    <message>
        <source>Not enough memory to finish the calculation.</source>
        <translation>No hay memoria suficiente para completar el cálculo.</translation>
    </message>
</context>
<context>
    <name>TMainForm1</name>
    <message>
        <source>%1
The calculation log is off.</source>
        <translation>%1
El registro de cálculo está desactivado.</translation>
    </message>
    <message>
        <source>%1: %2
The default %3 is used.</source>
        <translation>%1: %2
Se utiliza el valor por defecto %3.</translation>
    </message>
    <message>
        <source>The file as it was is kept as &quot;%1&quot;.</source>
        <translation>El archivo original se ha conservado como &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>, line %1</source>
        <translation>, línea %1</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Cerrar sin guardar</translation>
    </message>
    <message>
        <source>Clipboard line %1: </source>
        <translation>Portapapeles, línea %1: </translation>
    </message>
    <message>
        <source>Nothing was pasted.</source>
        <translation>No se ha pegado nada.</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; could not be opened.</source>
        <translation>No se pudo abrir el documento de ayuda &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The web address %1 could not be opened.</source>
        <translation>No se pudo abrir la dirección web %1.</translation>
    </message>
    <message>
        <source>Find more optimization tools at : </source>
        <translation>Más herramientas de optimización: </translation>
    </message>
    <message>
        <source>Lengths </source>
        <translation>Longitudes </translation>
    </message>
    <message>
        <source>Remaining stock</source>
        <translation>Stock restante</translation>
    </message>
    <message>
        <source>Remaining order</source>
        <translation>Pedido pendiente</translation>
    </message>
    <message>
        <source>Files are kept in %1</source>
        <translation>Los archivos se guardan en %1</translation>
    </message>
    <message>
        <source>Cutting diagram</source>
        <translation>Diagrama de corte</translation>
    </message>
</context>
</TS>
