<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="pt_BR" sourcelanguage="zh_CN">
<context>
    <name>DestinationOutcomes</name>
    <message>
        <source>远程数据库</source>
        <translation>Banco remoto</translation>
    </message>
    <message>
        <source>数据上传</source>
        <translation>Servidor de resultados</translation>
    </message>
    <message>
        <source>报告图片上传</source>
        <translation>Servidor de imagens</translation>
    </message>
    <message>
        <source>FTP上传</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>未设置</source>
        <translation>não configurado</translation>
    </message>
    <message>
        <source>进行中</source>
        <translation>em andamento</translation>
    </message>
    <message>
        <source>已完成</source>
        <translation>concluído</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>falhou</translation>
    </message>
    <message>
        <source>结果%1:</source>
        <translation>Resultado %1:</translation>
    </message>
    <message>
        <source>%1 已发送 %2, 失败 %3, 未设置 %4</source>
        <translation>%1 enviados %2, falharam %3, não configurados %4</translation>
    </message>
    <message>
        <source>, 进行中 %1</source>
        <translation>, em andamento %1</translation>
    </message>
    <message>
        <source>%1 失败的测试编号: %2</source>
        <translation>%1 falhou para os códigos de teste: %2</translation>
    </message>
    <message>
        <source>报告图片没有保存的测试编号: %1</source>
        <translation>Imagem do relatório não salva para os códigos de teste: %1</translation>
    </message>
    <message>
        <source>请排除问题后用“上传数据”(逐条)或数据列表的“批量上传”重新发送失败的结果。</source>
        <translation>Resolvido o problema, envie novamente os resultados com falha com "Enviar dados" (um a um) ou "Envio em lote" na lista de dados.</translation>
    </message>
    <message>
        <source>报告图片: 没有保存 - %1</source>
        <translation>Imagem do relatório: não salva - %1</translation>
    </message>
    <message>
        <source>, 未发送 %1</source>
        <translation>, não enviados %1</translation>
    </message>
    <message>
        <source>, 结果不明 %1</source>
        <translation>, resultado desconhecido %1</translation>
    </message>
    <message>
        <source>%1 没有回答(是否送达不明)的测试编号: %2</source>
        <translation>%1 sem resposta (não se sabe se chegaram) para os códigos de teste: %2</translation>
    </message>
    <message>
        <source>结果不明</source>
        <translation>resultado desconhecido</translation>
    </message>
    <message>
        <source>未发送</source>
        <translation>não enviado</translation>
    </message>
    <message>
        <source>共 %1 个: </source>
        <translation>%1 no total: </translation>
    </message>
    <message>
        <source>请排除问题后用“上传数据”(逐条)重新发送失败的结果(%1);数据列表的“批量上传”只发送到%2。</source>
        <translation>Resolvido o problema, envie novamente os resultados com falha com "Enviar dados" (um a um) (%1); o "Envio em lote" da lista de dados envia só para %2.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>批量采集的 %n 条结果:</source>
        <translation>
            <numerusform>O %n resultado do lote: </numerusform>
            <numerusform>Os %n resultados do lote: </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>批量采集的 %n 条结果(发送尚未结束):</source>
        <translation>
            <numerusform>O %n resultado do lote (envio ainda não terminado): </numerusform>
            <numerusform>Os %n resultados do lote (envio ainda não terminado): </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ElidedLine</name>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
    <message numerus="yes">
        <source>……(另有 %n 行,点击查看全部)</source>
        <translation>
            <numerusform>… (mais %n linha: clique para ver tudo)</numerusform>
            <numerusform>… (mais %n linhas: clique para ver tudo)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EncodingDialog</name>
    <message>
        <source>选择文件编码</source>
        <translation>Escolher a codificação do arquivo</translation>
    </message>
    <message>
        <source>文件“%1”既没有标明编码，也不是UTF-8文本。请选择它的编码：</source>
        <translation>O arquivo “%1” não indica a sua codificação e não é texto UTF-8. Escolha a sua codificação:</translation>
    </message>
    <message>
        <source>编码</source>
        <translation>Codificação</translation>
    </message>
    <message>
        <source>预览（含非ASCII字符的前几行）</source>
        <translation>Pré-visualização (as primeiras linhas com caracteres além de ASCII)</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Ler</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>第%1行: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>（无法按此编码读取）</source>
        <translation>(não pode ser lida nesta codificação)</translation>
    </message>
    <message>
        <source>文件无法读取: %1</source>
        <translation>Não foi possível ler o arquivo: %1</translation>
    </message>
    <message>
        <source>按此编码，每一行都能读取。</source>
        <translation>Nesta codificação todas as linhas podem ser lidas.</translation>
    </message>
    <message>
        <source>此编码把任何字节都读成文字，能读取并不说明选对了：请核对预览中的姓名等文字是否正确。</source>
        <translation>Esta codificação lê qualquer byte como alguma letra, então ser legível não mostra que é a certa: confira se os nomes e demais textos da prévia estão corretos.</translation>
    </message>
    <message>
        <source>按此编码，每一行都能读取；请核对预览中的文字是否正确。</source>
        <translation>Nesta codificação todas as linhas podem ser lidas; confira se o texto da prévia está correto.</translation>
    </message>
    <message>
        <source>无法确定文件的编码：请选择一种编码，并核对预览中的文字。</source>
        <translation>Não é possível saber com certeza a codificação do arquivo: escolha uma e confira o texto na pré-visualização.</translation>
    </message>
    <message>
        <source>（这一行太长，不会导入）</source>
        <translation>(esta linha é longa demais e não será importada)</translation>
    </message>
    <message>
        <source>跳过这一行</source>
        <translation>Ignorar esta linha</translation>
    </message>
    <message>
        <source>导入这一行</source>
        <translation>Importar esta linha</translation>
    </message>
    <message>
        <source>（这一行含有空字符(NUL)，不会导入）</source>
        <translation>(esta linha contém um caractere NUL e não será importada)</translation>
    </message>
    <message>
        <source>按此编码，其余各行都能读取。</source>
        <translation>Nesta codificação todas as outras linhas podem ser lidas.</translation>
    </message>
    <message>
        <source>按此编码，其余各行都能读取；请核对预览中的文字是否正确。</source>
        <translation>Nesta codificação todas as outras linhas podem ser lidas; confira se o texto da prévia está correto.</translation>
    </message>
    <message numerus="yes">
        <source>有%n行太长或含有空字符(NUL)，用任何编码都不会导入，导入结束时会逐行列出。</source>
        <translation>
            <numerusform>%n linha é longa demais ou contém um caractere NUL: não será importada em nenhuma codificação e será listada no fim da importação. </numerusform>
            <numerusform>%n linhas são longas demais ou contêm um caractere NUL: não serão importadas em nenhuma codificação e serão listadas no fim da importação. </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>按此编码，有%n行无法读取：这些行不会导入，导入结束时会逐行列出。</source>
        <translation>
            <numerusform>Nesta codificação %n linha não pode ser lida: não será importada, e é listada no fim da importação.</numerusform>
            <numerusform>Nesta codificação %n linhas não podem ser lidas: não serão importadas, e cada uma é listada no fim da importação.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FormPrinter</name>
    <message>
        <source>打印</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>打印机无法开始打印。</source>
        <translation>A impressora não conseguiu iniciar a impressão.</translation>
    </message>
    <message>
        <source>报告纸选择</source>
        <translation>Papel do relatório</translation>
    </message>
    <message>
        <source>错误！未知报告纸</source>
        <translation>Erro! Papel de relatório desconhecido.</translation>
    </message>
    <message>
        <source>打印未能完成。</source>
        <translation>Não foi possível concluir a impressão.</translation>
    </message>
    <message>
        <source>未满18岁的人员的报告是少年儿童报告单,专业报告纸上没有这种报告。以下结果没有套打,请选择“使用白纸”打印(共 %1 份):</source>
        <translation>O relatório de uma pessoa com menos de 18 anos é o relatório infantil, para o qual não há papel de relatório pré-impresso. Estes resultados não foram impressos no papel de relatório; imprima-os com “Papel em branco” (%1 ao todo):</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>批量传输已停止。</source>
        <translation>A transferência em lote foi interrompida.</translation>
    </message>
    <message>
        <source>该测量结果之前已保存(测试编号 %1),不再重复保存;现在显示的是已保存的结果。</source>
        <translation>Esta medição já foi salva antes (TestID %1) e não é salva novamente; o resultado salvo é exibido agora.</translation>
    </message>
    <message>
        <source>人体成分测量与管理系统 | Quenmorax V7.9.6</source>
        <translation>Medição e Gestão da Composição Corporal | Quenmorax V7.9.6</translation>
    </message>
    <message>
        <source>连接与设置</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>批量采集</source>
        <translation>Coleta</translation>
    </message>
    <message>
        <source>通讯调试</source>
        <translation>Comunicação</translation>
    </message>
    <message>
        <source>用户列表</source>
        <translation>Usuários</translation>
    </message>
    <message>
        <source>数据列表</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>数据备份</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>上传数据</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>曲线图</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>查看报告</source>
        <translation>Ver relatório</translation>
    </message>
    <message>
        <source>膳食建议</source>
        <translation>Conselho nutricional</translation>
    </message>
    <message>
        <source>运动建议</source>
        <translation>Conselho de exercício</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>tool</source>
        <translation>ferramentas</translation>
    </message>
    <message>
        <source>人体成分测量与管理系统 · 数据保存在本机数据库中</source>
        <translation>Composição corporal · dados guardados no banco de dados local</translation>
    </message>
    <message>
        <source>Connecting Server DB...</source>
        <translation>Conectando ao banco de dados...</translation>
    </message>
    <message>
        <source>远程数据库</source>
        <translation>Banco remoto</translation>
    </message>
    <message>
        <source>   体成分仪状态:</source>
        <translation>   Estado do instrumento:</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Não conectado</translation>
    </message>
    <message>
        <source>连接仪器</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>手动查询仪器状态</source>
        <translation>Consultar estado do instrumento</translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>测试人员信息</source>
        <translation>Pessoa testada</translation>
    </message>
    <message>
        <source>&lt;font color='grey'&gt;* 编号&lt;/font&gt;</source>
        <translation>&lt;font color='grey'&gt;* Número&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color='red'&gt;*&lt;/font&gt; 姓名</source>
        <translation>&lt;font color='red'&gt;*&lt;/font&gt; Nome</translation>
    </message>
    <message>
        <source>&lt;font color='red'&gt;*&lt;/font&gt; 性别</source>
        <translation>&lt;font color='red'&gt;*&lt;/font&gt; Sexo</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>&lt;font color='red'&gt;*&lt;/font&gt;出生日期</source>
        <translation>&lt;font color='red'&gt;*&lt;/font&gt;Data de nascimento</translation>
    </message>
    <message>
        <source>&lt;font color='red'&gt;*&lt;/font&gt; 身高</source>
        <translation>&lt;font color='red'&gt;*&lt;/font&gt; Altura</translation>
    </message>
    <message>
        <source>衣服重量</source>
        <translation>Peso da roupa</translation>
    </message>
    <message>
        <source>手机</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>备注:</source>
        <translation>Observação:</translation>
    </message>
    <message>
        <source>读身份证</source>
        <translation>Ler cartão de ID</translation>
    </message>
    <message>
        <source>保存人员</source>
        <translation>Salvar pessoa</translation>
    </message>
    <message>
        <source>添加人员</source>
        <translation>Adicionar pessoa</translation>
    </message>
    <message>
        <source>查人员数据</source>
        <translation>Dados da pessoa</translation>
    </message>
    <message>
        <source>人员列表</source>
        <translation>Pessoas</translation>
    </message>
    <message>
        <source>请输入姓名或编号查询,支持按姓氏模糊搜索</source>
        <translation>Nome, número ou início do sobrenome</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>操作医师姓名</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>【测量结果】</source>
        <translation>[Resultados]</translation>
    </message>
    <message>
        <source>开始主控测试</source>
        <translation>Iniciar teste pelo PC</translation>
    </message>
    <message>
        <source>停止主控测试</source>
        <translation>Parar teste pelo PC</translation>
    </message>
    <message>
        <source>打印报告</source>
        <translation>Imprimir relatório</translation>
    </message>
    <message>
        <source>&lt;font color='grey'&gt;* 姓名&lt;/font&gt;</source>
        <translation>&lt;font color='grey'&gt;* Nome&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color='grey'&gt;* 身高&lt;/font&gt;</source>
        <translation>&lt;font color='grey'&gt;* Altura&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color='grey'&gt;* 出生年月日&lt;/font&gt;</source>
        <translation>&lt;font color='grey'&gt;* Data de nascimento&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color='grey'&gt;* 性别&lt;/font&gt;</source>
        <translation>&lt;font color='grey'&gt;* Sexo&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color='grey'&gt;衣服重量&lt;/font&gt;</source>
        <translation>&lt;font color='grey'&gt;Peso da roupa&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color='red'&gt;*&lt;/font&gt; 出生年月日</source>
        <translation>&lt;font color='red'&gt;*&lt;/font&gt; Data de nascimento</translation>
    </message>
    <message>
        <source>刷新列表:</source>
        <translation>Atualizar lista:</translation>
    </message>
    <message>
        <source>当前在主控测试状态,无法刷新列表,请先完成测试或停止主控</source>
        <translation>Um teste controlado pelo PC está em curso; termine-o ou pare-o antes de atualizar a lista</translation>
    </message>
    <message>
        <source>软件模式不正确,请重启软件</source>
        <translation>O programa está num modo inesperado; reinicie-o</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>查询验证失败,该数据存在问题,建议直接删除</source>
        <translation>Este resultado não pôde ser lido; está danificado e é melhor excluí-lo</translation>
    </message>
    <message>
        <source>操作医师姓名设置</source>
        <translation>Nome do operador</translation>
    </message>
    <message>
        <source>操作医师修改成功！</source>
        <translation>Nome do operador salvo!</translation>
    </message>
    <message>
        <source>用户编号</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>体重控制(kg)</source>
        <translation>Controle de peso(kg)</translation>
    </message>
    <message>
        <source>体重控制(lb)</source>
        <translation>Controle de peso(lb)</translation>
    </message>
    <message>
        <source>肌肉(kg)</source>
        <translation>Músculo(kg)</translation>
    </message>
    <message>
        <source>肌肉(lb)</source>
        <translation>Músculo(lb)</translation>
    </message>
    <message>
        <source>测试序号</source>
        <translation>ID do teste</translation>
    </message>
    <message>
        <source>去脂体重(kg)</source>
        <translation>Massa livre de gordura(kg)</translation>
    </message>
    <message>
        <source>去脂体重(lb)</source>
        <translation>Massa livre de gordura(lb)</translation>
    </message>
    <message>
        <source>骨质(kg)</source>
        <translation>Osso(kg)</translation>
    </message>
    <message>
        <source>骨质(lb)</source>
        <translation>Osso(lb)</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>身体年龄</source>
        <translation>Idade corporal</translation>
    </message>
    <message>
        <source>BMI</source>
        <translation>IMC</translation>
    </message>
    <message>
        <source>健康评分</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>基础代谢(kcal)</source>
        <translation>TMB(kcal)</translation>
    </message>
    <message>
        <source>身高(cm)</source>
        <translation>Altura(cm)</translation>
    </message>
    <message>
        <source>总水分(kg)</source>
        <translation>Água total(kg)</translation>
    </message>
    <message>
        <source>总水分(lb)</source>
        <translation>Água total(lb)</translation>
    </message>
    <message>
        <source>内脏脂肪指数</source>
        <translation>Índice de gordura visceral</translation>
    </message>
    <message>
        <source>测试日期</source>
        <translation>Data do teste</translation>
    </message>
    <message>
        <source>脂肪(kg)</source>
        <translation>Gordura(kg)</translation>
    </message>
    <message>
        <source>脂肪(lb)</source>
        <translation>Gordura(lb)</translation>
    </message>
    <message>
        <source>腰臀比</source>
        <translation>Relação cintura-quadril</translation>
    </message>
    <message>
        <source>体重(kg)</source>
        <translation>Peso(kg)</translation>
    </message>
    <message>
        <source>体重(lb)</source>
        <translation>Peso(lb)</translation>
    </message>
    <message>
        <source>体脂率(%)</source>
        <translation>Gordura corporal(%)</translation>
    </message>
    <message>
        <source>骨骼肌(kg)</source>
        <translation>Músculo esquelético(kg)</translation>
    </message>
    <message>
        <source>骨骼肌(lb)</source>
        <translation>Músculo esquelético(lb)</translation>
    </message>
    <message>
        <source>目标体重(kg)</source>
        <translation>Peso ideal(kg)</translation>
    </message>
    <message>
        <source>目标体重(lb)</source>
        <translation>Peso ideal(lb)</translation>
    </message>
    <message>
        <source>蛋白质(kg)</source>
        <translation>Proteína(kg)</translation>
    </message>
    <message>
        <source>蛋白质(lb)</source>
        <translation>Proteína(lb)</translation>
    </message>
    <message>
        <source>体型判定</source>
        <translation>Tipo corporal</translation>
    </message>
    <message>
        <source>取消添加</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&lt;font color='red'&gt;*&lt;/font&gt; 编号</source>
        <translation>&lt;font color='red'&gt;*&lt;/font&gt; Número</translation>
    </message>
    <message>
        <source>正在测试中,禁止修改人员</source>
        <translation>Um teste está em curso; as pessoas não podem ser alteradas agora</translation>
    </message>
    <message>
        <source>增加标识错误!</source>
        <translation>Modo de formulário inesperado!</translation>
    </message>
    <message>
        <source>新建人员</source>
        <translation>Nova pessoa</translation>
    </message>
    <message>
        <source>性别未填写!</source>
        <translation>Escolha o sexo!</translation>
    </message>
    <message>
        <source>出生年份不正确!</source>
        <translation>O ano de nascimento não é válido!</translation>
    </message>
    <message>
        <source>姓名不得为空!</source>
        <translation>O nome não pode ficar vazio!</translation>
    </message>
    <message>
        <source>用户编号不得为空!</source>
        <translation>O número não pode ficar vazio!</translation>
    </message>
    <message>
        <source>身高不得为空!</source>
        <translation>A altura não pode ficar vazia!</translation>
    </message>
    <message>
        <source>身高不在正常范围内!</source>
        <translation>A altura está fora do intervalo!</translation>
    </message>
    <message>
        <source>用户编号重复!请更换编号</source>
        <translation>Este número já existe; escolha outro</translation>
    </message>
    <message>
        <source>请先点击“添加人员+”!</source>
        <translation>Clique primeiro em "Adicionar pessoa"!</translation>
    </message>
    <message>
        <source>数据已更新!</source>
        <translation>Dados atualizados!</translation>
    </message>
    <message>
        <source>用户编号不得超过32个字符!</source>
        <translation>O número não pode ter mais de 32 caracteres!</translation>
    </message>
    <message>
        <source>用户编号不能含有空格或字符 # * / \ : ? " &lt; &gt; |</source>
        <translation>O número não pode conter espaços nem os caracteres # * / \ : ? " &lt; &gt; |</translation>
    </message>
    <message>
        <source>远程人员表的名称“%1”不可用</source>
        <translation>O nome da tabela remota de pessoas “%1” não pode ser usado</translation>
    </message>
    <message>
        <source>远程库也没有此人</source>
        <translation>Também não encontrada no banco de dados remoto</translation>
    </message>
    <message>
        <source>没有身高</source>
        <translation>Sem altura</translation>
    </message>
    <message>
        <source>将远程人员插入本地</source>
        <translation>Pessoa copiada do banco de dados remoto</translation>
    </message>
    <message>
        <source>编号%1已在本地存在,未插入</source>
        <translation>O número %1 já existe localmente; não foi adicionado</translation>
    </message>
    <message>
        <source>远程人员插入本地失败: %1</source>
        <translation>Não foi possível copiar a pessoa remota: %1</translation>
    </message>
    <message>
        <source>人员查询服务器的回答无法识别</source>
        <translation>A resposta do servidor de consulta de pessoas não foi reconhecida</translation>
    </message>
    <message>
        <source>人员已存入本地数据库</source>
        <translation>Pessoa salva no banco de dados local</translation>
    </message>
    <message>
        <source>云端人员新增失败: %1</source>
        <translation>Não foi possível adicionar a pessoa do servidor: %1</translation>
    </message>
    <message>
        <source>请先点击添加人员</source>
        <translation>Clique primeiro em "Adicionar pessoa"</translation>
    </message>
    <message>
        <source>资源文件</source>
        <translation>Arquivos do leitor de cartão</translation>
    </message>
    <message>
        <source>Termb.dll未加载！</source>
        <translation>Termb.dll não foi carregado!</translation>
    </message>
    <message>
        <source>读卡器程序不完整,缺少: %1</source>
        <translation>O software do leitor de cartão está incompleto; faltam: %1</translation>
    </message>
    <message>
        <source>身份证</source>
        <translation>Cartão de ID</translation>
    </message>
    <message>
        <source>读取身份证失败，请重新放置后再次读取！</source>
        <translation>Não foi possível ler o cartão de ID; coloque-o novamente no leitor e tente de novo!</translation>
    </message>
    <message>
        <source>未连接身份证读卡器！</source>
        <translation>Nenhum leitor de cartão de ID conectado!</translation>
    </message>
    <message>
        <source>数据库备份</source>
        <translation>Backup do banco de dados</translation>
    </message>
    <message>
        <source>数据库备份成功,信息已保存在%1!</source>
        <translation>Backup do banco de dados salvo em %1!</translation>
    </message>
    <message>
        <source>数据库备份失败!</source>
        <translation>Falha no backup do banco de dados!</translation>
    </message>
    <message>
        <source>使用说明</source>
        <translation>Manual do usuário</translation>
    </message>
    <message>
        <source>网口断开,请检查网口状态</source>
        <translation>Conexão de rede perdida; verifique a rede</translation>
    </message>
    <message>
        <source>没有找到串口</source>
        <translation>Nenhuma porta serial encontrada</translation>
    </message>
    <message>
        <source>串口打开出错!</source>
        <translation>Não foi possível abrir a porta serial!</translation>
    </message>
    <message>
        <source>串口已打开</source>
        <translation>Porta serial aberta</translation>
    </message>
    <message>
        <source>正在连接中,请稍等……</source>
        <translation>Conectando, aguarde…</translation>
    </message>
    <message>
        <source>正在停止主控</source>
        <translation>Encerrando o controle pelo PC</translation>
    </message>
    <message>
        <source>已断开,停止接收仪器信号</source>
        <translation>Desconectado; não recebe mais dados do instrumento</translation>
    </message>
    <message>
        <source>HostLookupState</source>
        <translation>Procurando o host</translation>
    </message>
    <message>
        <source>正在连接仪器网口</source>
        <translation>Conectando ao instrumento</translation>
    </message>
    <message>
        <source>已打开网口</source>
        <translation>Porta de rede aberta</translation>
    </message>
    <message>
        <source>BoundState</source>
        <translation>Vinculado</translation>
    </message>
    <message>
        <source>ListeningState</source>
        <translation>Aguardando conexões</translation>
    </message>
    <message>
        <source>正在断开</source>
        <translation>Desconectando</translation>
    </message>
    <message>
        <source>Unknown State</source>
        <translation>Estado desconhecido</translation>
    </message>
    <message>
        <source>仪器未连接</source>
        <translation>Instrumento não conectado</translation>
    </message>
    <message>
        <source>体成分仪正常待机,型号:</source>
        <translation>Instrumento pronto, modelo:</translation>
    </message>
    <message>
        <source>主控已取消</source>
        <translation>Controle pelo PC encerrado</translation>
    </message>
    <message>
        <source>准备接收下一条数据</source>
        <translation>Pronto para o próximo registro</translation>
    </message>
    <message>
        <source>数据接收完毕</source>
        <translation>Dados recebidos</translation>
    </message>
    <message>
        <source>测完取消主控(除K3外</source>
        <translation>Encerrar controle pelo PC após o teste (exceto K3</translation>
    </message>
    <message>
        <source>体成分仪已进入主控状态</source>
        <translation>O instrumento está sob controle do PC</translation>
    </message>
    <message>
        <source>仪器收到个人信息</source>
        <translation>O instrumento recebeu os dados da pessoa</translation>
    </message>
    <message>
        <source>开始测试</source>
        <translation>Iniciar teste</translation>
    </message>
    <message>
        <source>体重已得到</source>
        <translation>Peso medido</translation>
    </message>
    <message>
        <source>非主控模式,体重已得到</source>
        <translation>Fora do controle pelo PC; peso medido</translation>
    </message>
    <message>
        <source>体重测量出错</source>
        <translation>Erro na medição do peso</translation>
    </message>
    <message>
        <source>正在测试中</source>
        <translation>Teste em curso</translation>
    </message>
    <message>
        <source>测试完毕,有新数据</source>
        <translation>Teste concluído; dados novos</translation>
    </message>
    <message>
        <source>测量出错</source>
        <translation>Erro na medição</translation>
    </message>
    <message>
        <source>正在查询数据</source>
        <translation>Consultando dados</translation>
    </message>
    <message>
        <source>查询完成,没有新数据</source>
        <translation>Consulta concluída; sem dados novos</translation>
    </message>
    <message>
        <source>体成分仪数据查询完成</source>
        <translation>Consulta de dados do instrumento concluída</translation>
    </message>
    <message>
        <source>体成分仪查询出错</source>
        <translation>Falha na consulta ao instrumento</translation>
    </message>
    <message>
        <source>收到个人信息数据</source>
        <translation>Dados pessoais recebidos</translation>
    </message>
    <message>
        <source>收到全身成分数据</source>
        <translation>Dados do corpo inteiro recebidos</translation>
    </message>
    <message>
        <source>收到节段数据</source>
        <translation>Dados segmentares recebidos</translation>
    </message>
    <message>
        <source>收到通道阻抗数据</source>
        <translation>Impedância dos canais recebida</translation>
    </message>
    <message>
        <source>收到节段阻抗数据 </source>
        <translation>Impedância segmentar recebida </translation>
    </message>
    <message>
        <source>测完取消主控</source>
        <translation>Encerrar controle pelo PC após o teste</translation>
    </message>
    <message>
        <source>收到结果标识</source>
        <translation>Indicador de resultado recebido</translation>
    </message>
    <message>
        <source>传输批量</source>
        <translation>Transferência em lote</translation>
    </message>
    <message>
        <source>成分仪拒绝传输数据,请修改分析仪状态或重启仪器</source>
        <translation>O instrumento recusou a transferência; altere o estado dele ou reinicie-o</translation>
    </message>
    <message>
        <source>可以传输批量数据共有</source>
        <translation>Registros prontos para transferência:</translation>
    </message>
    <message>
        <source>条</source>
        <translation>.</translation>
    </message>
    <message>
        <source>体成分仪已进入主控模式,发送人员信息</source>
        <translation>O instrumento está no modo de controle pelo PC; enviando os dados da pessoa</translation>
    </message>
    <message>
        <source>体重测试失败,自动退出主控模式</source>
        <translation>Falha na medição do peso; modo de controle pelo PC encerrado</translation>
    </message>
    <message>
        <source>已测试完,发出-取消主控命令</source>
        <translation>Teste concluído; enviado o comando para encerrar o controle pelo PC</translation>
    </message>
    <message>
        <source>已测试完成</source>
        <translation>Teste concluído</translation>
    </message>
    <message>
        <source>已测试完,主控下空闲</source>
        <translation>Teste concluído; ocioso sob controle do PC</translation>
    </message>
    <message>
        <source>体成分仪正在测量体重</source>
        <translation>O instrumento está medindo o peso</translation>
    </message>
    <message>
        <source>体重测量完毕</source>
        <translation>Medição do peso concluída</translation>
    </message>
    <message>
        <source>正在测量体成分</source>
        <translation>Medindo a composição corporal</translation>
    </message>
    <message>
        <source>测试完毕,有新数据尚未读取</source>
        <translation>Teste concluído; dados novos ainda não lidos</translation>
    </message>
    <message>
        <source>数据查询完毕,有数据可传输</source>
        <translation>Consulta concluída; há dados para transferir</translation>
    </message>
    <message>
        <source>体重测量失败</source>
        <translation>Falha na medição do peso</translation>
    </message>
    <message>
        <source>体成分测量失败</source>
        <translation>Falha na medição da composição corporal</translation>
    </message>
    <message>
        <source>其他情况</source>
        <translation>Outra situação</translation>
    </message>
    <message>
        <source>进入主控模式失败</source>
        <translation>Falha ao entrar no modo de controle pelo PC</translation>
    </message>
    <message>
        <source>主控取消失败</source>
        <translation>Falha ao encerrar o controle pelo PC</translation>
    </message>
    <message>
        <source>成功接收测试者信息</source>
        <translation>Dados da pessoa recebidos</translation>
    </message>
    <message>
        <source>重复接收测试者信息失败</source>
        <translation>Dados da pessoa não recebidos de novo</translation>
    </message>
    <message>
        <source>无信号</source>
        <translation>Sem sinal</translation>
    </message>
    <message>
        <source>人员信息有误</source>
        <translation>Os dados da pessoa estão incorretos</translation>
    </message>
    <message>
        <source>人员信息</source>
        <translation>Dados da pessoa</translation>
    </message>
    <message>
        <source>主控测试:</source>
        <translation>Teste pelo PC:</translation>
    </message>
    <message>
        <source>体重测试中，需要等待30秒主控测试失败后,自动退出主控</source>
        <translation>Medição do peso em curso; o controle pelo PC termina sozinho se o teste falhar em 30 segundos</translation>
    </message>
    <message>
        <source>主控测试状态</source>
        <translation>Estado do teste pelo PC</translation>
    </message>
    <message>
        <source>请先选择接受测试的人员</source>
        <translation>Escolha primeiro a pessoa a ser testada</translation>
    </message>
    <message>
        <source>当前在新增人员状态,无法开始主控,请先保存人员信息或关闭添加模式</source>
        <translation>Uma pessoa está sendo adicionada; salve a pessoa ou cancele a inclusão antes de iniciar o teste pelo PC</translation>
    </message>
    <message>
        <source>请检查仪器连接</source>
        <translation>Verifique a conexão com o instrumento</translation>
    </message>
    <message>
        <source>检查个人信息输入是否完整</source>
        <translation>Verifique se os dados da pessoa estão completos</translation>
    </message>
    <message>
        <source>没有身高信息,无法测试</source>
        <translation>Altura não informada; o teste não pode começar</translation>
    </message>
    <message>
        <source>请选择性别</source>
        <translation>Escolha o sexo</translation>
    </message>
    <message>
        <source>该ID号人员的姓名信息,与数据库信息不符,请查证并保存人员后再开始主控</source>
        <translation>O nome difere do cadastrado para este número; verifique e salve a pessoa antes de iniciar o teste pelo PC</translation>
    </message>
    <message>
        <source>该ID号人员的性别信息,与数据库信息不符,请查证并保存人员后再开始主控</source>
        <translation>O sexo difere do cadastrado para este número; verifique e salve a pessoa antes de iniciar o teste pelo PC</translation>
    </message>
    <message>
        <source>该ID号人员的生日信息,与数据库信息不符,请查证并保存人员后再开始主控</source>
        <translation>A data de nascimento difere da cadastrada para este número; verifique e salve a pessoa antes de iniciar o teste pelo PC</translation>
    </message>
    <message>
        <source>该ID号人员的身高信息,与数据库信息不符,请查证并保存人员后再开始主控</source>
        <translation>A altura difere da cadastrada para este número; verifique e salve a pessoa antes de iniciar o teste pelo PC</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>网络连接异常!</source>
        <translation>Problema na conexão de rede!</translation>
    </message>
    <message>
        <source>当前在新增人员状态,无法停止主控,请先保存人员信息或关闭添加模式</source>
        <translation>Uma pessoa está sendo adicionada; salve a pessoa ou cancele a inclusão antes de parar o teste pelo PC</translation>
    </message>
    <message>
        <source>测试结果</source>
        <translation>Resultado do teste</translation>
    </message>
    <message>
        <source>批量传输</source>
        <translation>Transferência em lote</translation>
    </message>
    <message>
        <source>仪器请进入查询界面，输入编号范围查询</source>
        <translation>Abra a tela de consulta no instrumento e informe um intervalo de números</translation>
    </message>
    <message>
        <source>仪器请返回首页，软件上按采集时间传输或选择全部数据</source>
        <translation>Volte o instrumento à tela inicial e transfira por período de coleta ou escolha Todos os dados aqui</translation>
    </message>
    <message>
        <source>仪器正在查询全部数据</source>
        <translation>O instrumento está consultando todos os dados</translation>
    </message>
    <message>
        <source>报告显示</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>没有测试数据！</source>
        <translation>Sem dados de teste!</translation>
    </message>
    <message>
        <source>仪器没有应答,请检查仪器和连接</source>
        <translation>O instrumento não responde; verifique o instrumento e a conexão</translation>
    </message>
    <message>
        <source>主控测试</source>
        <translation>Teste pelo PC</translation>
    </message>
    <message>
        <source>仪器没有应答,主控测试已结束,本次测试结果未保存。</source>
        <translation>O instrumento não responde. O teste pelo PC terminou; o resultado não foi salvo.</translation>
    </message>
    <message>
        <source>仪器没有应答</source>
        <translation>O instrumento não responde</translation>
    </message>
    <message>
        <source>与仪器的连接已断开</source>
        <translation>A conexão com o instrumento foi perdida</translation>
    </message>
    <message>
        <source>该人员编号无法发送给仪器(为空、含有“#”或过长),请修改人员编号并保存后再开始主控</source>
        <translation>Este número de pessoa não pode ser enviado ao instrumento (vazio, com "#" ou longo demais); altere o número da pessoa e salve antes de iniciar o teste pelo PC</translation>
    </message>
    <message>
        <source>出生年份晚于今年,请修改出生日期并保存后再开始主控</source>
        <translation>O ano de nascimento é posterior a este ano; corrija a data de nascimento e salve antes de iniciar o teste pelo PC</translation>
    </message>
    <message>
        <source>仪器拒绝了人员信息(重复接收),主控测试已结束,请重新开始主控测试。</source>
        <translation>O instrumento recusou os dados da pessoa (recebidos duas vezes); o teste pelo PC terminou. Inicie o teste pelo PC novamente.</translation>
    </message>
    <message>
        <source>人员信息有误:仪器拒绝了人员信息,主控测试已结束。请检查人员编号、性别、出生日期和身高,保存后重新开始主控测试。</source>
        <translation>Dados da pessoa incorretos: o instrumento recusou os dados da pessoa e o teste pelo PC terminou. Verifique o número da pessoa, o sexo, a data de nascimento e a altura, salve e inicie o teste pelo PC novamente.</translation>
    </message>
    <message>
        <source>出生年份不是数字!</source>
        <translation>O ano de nascimento não é um número!</translation>
    </message>
    <message>
        <source>出生年份不得早于1900年!</source>
        <translation>O ano de nascimento não pode ser anterior a 1900!</translation>
    </message>
    <message>
        <source>出生年份不得晚于今年!</source>
        <translation>O ano de nascimento não pode ser posterior a este ano!</translation>
    </message>
    <message>
        <source>出生日期不存在!</source>
        <translation>A data de nascimento não existe!</translation>
    </message>
    <message>
        <source>身高不是数字!</source>
        <translation>A altura não é um número!</translation>
    </message>
    <message>
        <source>数据库已损坏</source>
        <translation>Banco de dados danificado</translation>
    </message>
    <message>
        <source>指标</source>
        <translation>Indicador</translation>
    </message>
    <message>
        <source>测量数据</source>
        <translation>Valor medido</translation>
    </message>
    <message>
        <source>操作医师姓名没有保存:%1</source>
        <translation>O nome do operador não foi salvo: %1</translation>
    </message>
    <message>
        <source>人员“%1”没有保存:%2</source>
        <translation>A pessoa “%1” não foi salva: %2</translation>
    </message>
    <message>
        <source>人员“%1”的修改没有保存:%2</source>
        <translation>As alterações da pessoa “%1” não foram salvas: %2</translation>
    </message>
    <message>
        <source>人体成分测量与管理系统</source>
        <translation>Medição e Gestão da Composição Corporal</translation>
    </message>
    <message>
        <source>版本 %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>请选择现有用户!</source>
        <translation>Escolha um usuário existente!</translation>
    </message>
    <message>
        <source>当前用户无数据!</source>
        <translation>Este usuário não tem resultados!</translation>
    </message>
    <message>
        <source>营养建议</source>
        <translation>Aconselhamento nutricional</translation>
    </message>
    <message>
        <source>请先选择人员！</source>
        <translation>Selecione primeiro uma pessoa!</translation>
    </message>
    <message>
        <source>仅适用于成年人！</source>
        <translation>Apenas para adultos!</translation>
    </message>
    <message>
        <source>没有测试数据，无法出具建议！</source>
        <translation>Sem dados de teste: não é possível dar conselhos!</translation>
    </message>
    <message>
        <source>底图导入失败！</source>
        <translation>Não foi possível carregar a imagem de fundo!</translation>
    </message>
    <message>
        <source>%1保存失败</source>
        <translation>Não foi possível guardar %1</translation>
    </message>
    <message>
        <source>营养建议报告</source>
        <translation>Relatório de aconselhamento nutricional</translation>
    </message>
    <message>
        <source>运动建议报告</source>
        <translation>Relatório de conselho de exercício</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>没有可打印的建议报告。</source>
        <translation>Não há relatório de conselhos para imprimir.</translation>
    </message>
    <message>
        <source>人员数据</source>
        <translation>Resultados da pessoa</translation>
    </message>
    <message>
        <source>您还没有选择人员!</source>
        <translation>Nenhuma pessoa foi selecionada!</translation>
    </message>
    <message>
        <source>膳食计划</source>
        <translation>Plano alimentar</translation>
    </message>
    <message>
        <source>没有测试编号为%1的结果,不上传</source>
        <translation>Não há resultado com o ID de teste %1: nada enviado</translation>
    </message>
    <message>
        <source>结果%1无法读取,不上传:%2</source>
        <translation>O resultado %1 não pode ser lido, nada enviado: %2</translation>
    </message>
    <message>
        <source>出生年份未填写!</source>
        <translation>O ano de nascimento não foi preenchido!</translation>
    </message>
    <message>
        <source>用户编号不能含有控制字符!</source>
        <translation>O número da pessoa não pode conter caracteres de controle!</translation>
    </message>
    <message>
        <source>该人员没有出生年份,请输入出生年份并保存人员后再开始主控</source>
        <translation>Esta pessoa não tem ano de nascimento; informe o ano de nascimento e salve a pessoa antes de iniciar o teste pelo PC</translation>
    </message>
    <message>
        <source>仪器没有应答,仪器上的测试结果未能读取。请检查仪器和连接后点击“连接仪器”再次读取。</source>
        <translation>O instrumento não responde: o resultado do teste no instrumento não pôde ser lido. Verifique o instrumento e a conexão e clique em Conectar para lê-lo.</translation>
    </message>
    <message>
        <source>仪器型号</source>
        <translation>Modelo do instrumento</translation>
    </message>
    <message>
        <source>仪器没有应答,仪器型号未能读取,测试结果无法保存。请检查仪器和连接后点击“连接仪器”。</source>
        <translation>O instrumento não responde: o modelo não pôde ser lido, então nenhum resultado pode ser salvo. Verifique o instrumento e a conexão e clique em Conectar.</translation>
    </message>
    <message>
        <source>体成分仪正常待机,型号未能读取</source>
        <translation>Instrumento pronto, modelo não lido</translation>
    </message>
    <message>
        <source>与仪器的连接已断开,主控测试已结束,本次测试结果未保存。</source>
        <translation>A conexão com o instrumento foi perdida. O teste pelo PC terminou; o resultado não foi salvo.</translation>
    </message>
    <message>
        <source>仪器没有应答,仪器型号未能读取,主控测试已结束。请检查仪器和连接后点击“连接仪器”。</source>
        <translation>O instrumento não responde: o modelo não pôde ser lido, então o teste pelo PC terminou. Verifique o instrumento e a conexão e clique em Conectar.</translation>
    </message>
    <message>
        <source>与仪器的连接已断开,仪器上的测试结果未能读取。请检查仪器和连接后点击“连接仪器”再次读取。</source>
        <translation>A conexão com o instrumento foi perdida: o resultado do teste no instrumento não pôde ser lido. Verifique o instrumento e a conexão e clique em Conectar para lê-lo.</translation>
    </message>
    <message>
        <source>仪器已退出主控模式,主控测试已结束,本次测试结果未保存。</source>
        <translation>O instrumento saiu do controle pelo PC. O teste pelo PC terminou; o resultado não foi salvo.</translation>
    </message>
    <message>
        <source>人员信息已修改,尚未保存。是否保存?</source>
        <translation>Os dados da pessoa foram alterados e ainda não foram salvos. Salvar?</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>设置无法读取:%1。软件使用默认设置;请关闭占用数据库的程序后重新启动软件。</source>
        <translation>Não foi possível ler as configurações: %1. O programa usa as configurações padrão; feche o programa que está usando o banco de dados e inicie o programa novamente.</translation>
    </message>
    <message>
        <source>结果%1无法读取:%2。上面显示的不是这个结果,请稍后再选它。</source>
        <translation>Não foi possível ler o resultado %1: %2. O que aparece acima não é este resultado; selecione-o novamente daqui a pouco.</translation>
    </message>
    <message>
        <source>出生日期不得晚于今天!</source>
        <translation>A data de nascimento não pode ser posterior a hoje!</translation>
    </message>
    <message>
        <source>该人员的测量结果无法从数据库读出:%1</source>
        <translation>Os resultados desta pessoa não puderam ser lidos do banco de dados: %1</translation>
    </message>
    <message>
        <source>人员查询</source>
        <translation>Busca de pessoa</translation>
    </message>
    <message>
        <source>人员信息无法从数据库读出,主控测试没有开始:%1</source>
        <translation>Os dados da pessoa não puderam ser lidos do banco de dados, o teste controlado pelo PC não foi iniciado: %1</translation>
    </message>
    <message>
        <source>人员查询没有进行:%1</source>
        <translation>A consulta da pessoa não foi feita: %1</translation>
    </message>
    <message>
        <source>该测量结果之前已保存(测试编号 %1),不再重复保存;已保存的结果现在无法读取:%2</source>
        <translation>Esta medição já foi salva antes (número do teste %1) e não é salva novamente; o resultado salvo não pode ser lido agora: %2</translation>
    </message>
    <message>
        <source>操作医师姓名已修改,尚未确定。是否保存?</source>
        <translation>O nome do operador foi alterado e ainda não foi confirmado. Salvar?</translation>
    </message>
    <message>
        <source>正在备份数据库,请稍候...</source>
        <translation>Fazendo backup do banco de dados, aguarde...</translation>
    </message>
    <message>
        <source>正在检查备份,请稍候...(%1 秒)</source>
        <translation>Verificando o backup, aguarde... (%1 s)</translation>
    </message>
    <message>
        <source>人员“%1”没有读出:%2</source>
        <translation>A pessoa “%1” não foi lida: %2</translation>
    </message>
    <message>
        <source>备份中有 %1、%2,完整性检查通过。</source>
        <translation>O backup contém %1 e %2 e passou na verificação de integridade.</translation>
    </message>
    <message numerus="yes">
        <source>%n 条测试结果</source>
        <translation>
            <numerusform>%n resultado de teste</numerusform>
            <numerusform>%n resultados de teste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 位人员</source>
        <translation>
            <numerusform>%n pessoa</numerusform>
            <numerusform>%n pessoas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1,批量传输已停止。已保存 %n 条记录,正在接收的记录未保存。请在仪器恢复连接后重新开始批量采集,已保存的记录不会重复保存。</source>
        <translation>
            <numerusform>%1. A transferência em lote parou. Foi salvo %n registro; o registro em recepção não foi salvo. Inicie de novo a coleta em lote quando o instrumento estiver conectado; os registros já salvos não são salvos duas vezes.</numerusform>
            <numerusform>%1. A transferência em lote parou. Foram salvos %n registros; o registro em recepção não foi salvo. Inicie de novo a coleta em lote quando o instrumento estiver conectado; os registros já salvos não são salvos duas vezes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MappingForm</name>
    <message>
        <source>修改</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>源数据库人员表</source>
        <translation>Tabela local de pessoas</translation>
    </message>
    <message>
        <source>远程数据库人员表</source>
        <translation>Tabela remota de pessoas</translation>
    </message>
    <message>
        <source>源数据库人员表字段</source>
        <translation>Campo local de pessoa</translation>
    </message>
    <message>
        <source>远程数据库人员表对应字段    </source>
        <translation>Coluna remota</translation>
    </message>
    <message>
        <source>源数据库表名</source>
        <translation>Tabela local</translation>
    </message>
    <message>
        <source>远程数据库表名   </source>
        <translation>Tabela remota</translation>
    </message>
    <message>
        <source>源数据库表字段</source>
        <translation>Campo local</translation>
    </message>
    <message>
        <source>远程数据库表对应字段</source>
        <translation>Coluna remota</translation>
    </message>
    <message>
        <source>源数据库项目表</source>
        <translation>Item local</translation>
    </message>
    <message>
        <source>http post传输字段名</source>
        <translation>Chave no HTTP POST</translation>
    </message>
    <message>
        <source>远程数据库配置</source>
        <translation>Configuração do banco remoto</translation>
    </message>
    <message>
        <source>远程数据库参数信息已更新！重启软件后生效</source>
        <translation>As configurações do banco remoto foram atualizadas. Entram em vigor após reiniciar o programa.</translation>
    </message>
    <message>
        <source>tableModel:</source>
        <translation>Banco de dados</translation>
    </message>
    <message>
        <source>数据库人员信息列表错误: %1</source>
        <translation>Erro na lista de pessoas: %1</translation>
    </message>
    <message>
        <source>重新读取</source>
        <translation>Ler novamente</translation>
    </message>
    <message>
        <source>保存的对应关系无法读取:%1。这里显示的不是保存的值,不能保存;请稍后按“重新读取”。</source>
        <translation>Não foi possível ler o mapeamento salvo: %1. O que aparece aqui não é o que está salvo e não pode ser salvo; pressione "Ler novamente" daqui a pouco.</translation>
    </message>
</context>
<context>
    <name>MappingForms</name>
    <message>
        <source>人员信息表格</source>
        <translation>Tabela de pessoas</translation>
    </message>
    <message>
        <source>单位信息</source>
        <translation>Dados da unidade</translation>
    </message>
    <message>
        <source>用户编号</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>生日</source>
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>身高</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>测量结果表</source>
        <translation>Tabela de resultados</translation>
    </message>
    <message>
        <source>数据库编号</source>
        <translation>Número na base de dados</translation>
    </message>
    <message>
        <source>单位（科室）编码</source>
        <translation>Código da unidade (departamento)</translation>
    </message>
    <message>
        <source>测试编号</source>
        <translation>ID do teste</translation>
    </message>
    <message>
        <source>出生年</source>
        <translation>Ano de nasc.</translation>
    </message>
    <message>
        <source>测试日期</source>
        <translation>Data do teste</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Modelo do instrumento</translation>
    </message>
    <message>
        <source>体重</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>脂肪</source>
        <translation>Gordura</translation>
    </message>
    <message>
        <source>骨质</source>
        <translation>Osso</translation>
    </message>
    <message>
        <source>蛋白质总量</source>
        <translation>Proteína total</translation>
    </message>
    <message>
        <source>水分总量</source>
        <translation>Água total</translation>
    </message>
    <message>
        <source>细胞内液</source>
        <translation>Líquido intracelular</translation>
    </message>
    <message>
        <source>细胞外液</source>
        <translation>Líquido extracelular</translation>
    </message>
    <message>
        <source>肌肉总量</source>
        <translation>Músculo total</translation>
    </message>
    <message>
        <source>去脂体重</source>
        <translation>Massa livre de gordura</translation>
    </message>
    <message>
        <source>标准体重</source>
        <translation>Peso padrão</translation>
    </message>
    <message>
        <source>体重控制</source>
        <translation>Controle de peso</translation>
    </message>
    <message>
        <source>脂肪控制</source>
        <translation>Controle de gordura</translation>
    </message>
    <message>
        <source>肌肉控制</source>
        <translation>Controle muscular</translation>
    </message>
    <message>
        <source>体脂率</source>
        <translation>Taxa de gordura corporal</translation>
    </message>
    <message>
        <source>骨骼肌总量</source>
        <translation>Músculo esquelético total</translation>
    </message>
    <message>
        <source>体质指数</source>
        <translation>Índice de massa corporal</translation>
    </message>
    <message>
        <source>腰臀比</source>
        <translation>Relação cintura-quadril</translation>
    </message>
    <message>
        <source>基础代谢率</source>
        <translation>Taxa metabólica basal</translation>
    </message>
    <message>
        <source>全身水肿系数</source>
        <translation>Índice de edema do corpo inteiro</translation>
    </message>
    <message>
        <source>内脏脂肪系数</source>
        <translation>Índice de gordura visceral</translation>
    </message>
    <message>
        <source>身体年龄</source>
        <translation>Idade corporal</translation>
    </message>
    <message>
        <source>健康评分</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>身体形态</source>
        <translation>Tipo corporal</translation>
    </message>
    <message>
        <source>脂肪肝风险系数</source>
        <translation>Índice de risco de esteatose hepática</translation>
    </message>
    <message>
        <source>躯干脂肪</source>
        <translation>Gordura do tronco</translation>
    </message>
    <message>
        <source>左上肢脂肪</source>
        <translation>Gordura do braço esquerdo</translation>
    </message>
    <message>
        <source>右上肢脂肪</source>
        <translation>Gordura do braço direito</translation>
    </message>
    <message>
        <source>左下肢脂肪</source>
        <translation>Gordura da perna esquerda</translation>
    </message>
    <message>
        <source>右下肢脂肪</source>
        <translation>Gordura da perna direita</translation>
    </message>
    <message>
        <source>躯干肌肉</source>
        <translation>Músculo do tronco</translation>
    </message>
    <message>
        <source>左上肢肌肉</source>
        <translation>Músculo do braço esquerdo</translation>
    </message>
    <message>
        <source>右上肢肌肉</source>
        <translation>Músculo do braço direito</translation>
    </message>
    <message>
        <source>左下肢肌肉</source>
        <translation>Músculo da perna esquerda</translation>
    </message>
    <message>
        <source>右下肢肌肉</source>
        <translation>Músculo da perna direita</translation>
    </message>
    <message>
        <source>躯干骨质</source>
        <translation>Osso do tronco</translation>
    </message>
    <message>
        <source>左上肢骨质</source>
        <translation>Osso do braço esquerdo</translation>
    </message>
    <message>
        <source>右上肢骨质</source>
        <translation>Osso do braço direito</translation>
    </message>
    <message>
        <source>左下肢骨质</source>
        <translation>Osso da perna esquerda</translation>
    </message>
    <message>
        <source>右下肢骨质</source>
        <translation>Osso da perna direita</translation>
    </message>
    <message>
        <source>躯干去脂体重</source>
        <translation>Massa livre de gordura do tronco</translation>
    </message>
    <message>
        <source>左上肢去脂体重</source>
        <translation>Massa livre de gordura do braço esquerdo</translation>
    </message>
    <message>
        <source>右上肢去脂体重</source>
        <translation>Massa livre de gordura do braço direito</translation>
    </message>
    <message>
        <source>左下肢去脂体重</source>
        <translation>Massa livre de gordura da perna esquerda</translation>
    </message>
    <message>
        <source>右下肢去脂体重</source>
        <translation>Massa livre de gordura da perna direita</translation>
    </message>
    <message>
        <source>躯干总水分</source>
        <translation>Água total do tronco</translation>
    </message>
    <message>
        <source>左上肢总水分</source>
        <translation>Água total do braço esquerdo</translation>
    </message>
    <message>
        <source>右上肢总水分</source>
        <translation>Água total do braço direito</translation>
    </message>
    <message>
        <source>左下肢总水分</source>
        <translation>Água total da perna esquerda</translation>
    </message>
    <message>
        <source>右下肢总水分</source>
        <translation>Água total da perna direita</translation>
    </message>
    <message>
        <source>躯干细胞内液</source>
        <translation>Líquido intracelular do tronco</translation>
    </message>
    <message>
        <source>左上肢细胞内液</source>
        <translation>Líquido intracelular do braço esquerdo</translation>
    </message>
    <message>
        <source>右上肢细胞内液</source>
        <translation>Líquido intracelular do braço direito</translation>
    </message>
    <message>
        <source>左下肢细胞内液</source>
        <translation>Líquido intracelular da perna esquerda</translation>
    </message>
    <message>
        <source>右下肢细胞内液</source>
        <translation>Líquido intracelular da perna direita</translation>
    </message>
    <message>
        <source>躯干细胞外液</source>
        <translation>Líquido extracelular do tronco</translation>
    </message>
    <message>
        <source>左上肢细胞外液</source>
        <translation>Líquido extracelular do braço esquerdo</translation>
    </message>
    <message>
        <source>右上肢细胞外液</source>
        <translation>Líquido extracelular do braço direito</translation>
    </message>
    <message>
        <source>左下肢细胞外液</source>
        <translation>Líquido extracelular da perna esquerda</translation>
    </message>
    <message>
        <source>右下肢细胞外液</source>
        <translation>Líquido extracelular da perna direita</translation>
    </message>
    <message>
        <source>躯干水肿系数</source>
        <translation>Índice de edema do tronco</translation>
    </message>
    <message>
        <source>左上肢水肿系数</source>
        <translation>Índice de edema do braço esquerdo</translation>
    </message>
    <message>
        <source>右上肢水肿系数</source>
        <translation>Índice de edema do braço direito</translation>
    </message>
    <message>
        <source>左下肢水肿系数</source>
        <translation>Índice de edema da perna esquerda</translation>
    </message>
    <message>
        <source>右下肢水肿系数</source>
        <translation>Índice de edema da perna direita</translation>
    </message>
    <message>
        <source>躯干5kHz阻抗</source>
        <translation>Impedância a 5 kHz do tronco</translation>
    </message>
    <message>
        <source>左上肢5kHz阻抗</source>
        <translation>Impedância a 5 kHz do braço esquerdo</translation>
    </message>
    <message>
        <source>右上肢5kHz阻抗</source>
        <translation>Impedância a 5 kHz do braço direito</translation>
    </message>
    <message>
        <source>左下肢5kHz阻抗</source>
        <translation>Impedância a 5 kHz da perna esquerda</translation>
    </message>
    <message>
        <source>右下肢5kHz阻抗</source>
        <translation>Impedância a 5 kHz da perna direita</translation>
    </message>
    <message>
        <source>躯干50kHz阻抗</source>
        <translation>Impedância a 50 kHz do tronco</translation>
    </message>
    <message>
        <source>左上肢50kHz阻抗</source>
        <translation>Impedância a 50 kHz do braço esquerdo</translation>
    </message>
    <message>
        <source>右上肢50kHz阻抗</source>
        <translation>Impedância a 50 kHz do braço direito</translation>
    </message>
    <message>
        <source>左下肢50kHz阻抗</source>
        <translation>Impedância a 50 kHz da perna esquerda</translation>
    </message>
    <message>
        <source>右下肢50kHz阻抗</source>
        <translation>Impedância a 50 kHz da perna direita</translation>
    </message>
    <message>
        <source>躯干100kHz阻抗</source>
        <translation>Impedância a 100 kHz do tronco</translation>
    </message>
    <message>
        <source>左上肢100kHz阻抗</source>
        <translation>Impedância a 100 kHz do braço esquerdo</translation>
    </message>
    <message>
        <source>右上肢100kHz阻抗</source>
        <translation>Impedância a 100 kHz do braço direito</translation>
    </message>
    <message>
        <source>左下肢100kHz阻抗</source>
        <translation>Impedância a 100 kHz da perna esquerda</translation>
    </message>
    <message>
        <source>右下肢100kHz阻抗</source>
        <translation>Impedância a 100 kHz da perna direita</translation>
    </message>
    <message>
        <source>躯干250kHz阻抗</source>
        <translation>Impedância a 250 kHz do tronco</translation>
    </message>
    <message>
        <source>左上肢250kHz阻抗</source>
        <translation>Impedância a 250 kHz do braço esquerdo</translation>
    </message>
    <message>
        <source>右上肢250kHz阻抗</source>
        <translation>Impedância a 250 kHz do braço direito</translation>
    </message>
    <message>
        <source>左下肢250kHz阻抗</source>
        <translation>Impedância a 250 kHz da perna esquerda</translation>
    </message>
    <message>
        <source>右下肢250kHz阻抗</source>
        <translation>Impedância a 250 kHz da perna direita</translation>
    </message>
    <message>
        <source>躯干500kHz阻抗</source>
        <translation>Impedância a 500 kHz do tronco</translation>
    </message>
    <message>
        <source>左上肢500kHz阻抗</source>
        <translation>Impedância a 500 kHz do braço esquerdo</translation>
    </message>
    <message>
        <source>右上肢500kHz阻抗</source>
        <translation>Impedância a 500 kHz do braço direito</translation>
    </message>
    <message>
        <source>左下肢500kHz阻抗</source>
        <translation>Impedância a 500 kHz da perna esquerda</translation>
    </message>
    <message>
        <source>右下肢500kHz阻抗</source>
        <translation>Impedância a 500 kHz da perna direita</translation>
    </message>
    <message>
        <source>1通道5khz阻抗</source>
        <translation>Impedância a 5 kHz, canal 1</translation>
    </message>
    <message>
        <source>2通道5khz阻抗</source>
        <translation>Impedância a 5 kHz, canal 2</translation>
    </message>
    <message>
        <source>3通道5khz阻抗</source>
        <translation>Impedância a 5 kHz, canal 3</translation>
    </message>
    <message>
        <source>4通道5khz阻抗</source>
        <translation>Impedância a 5 kHz, canal 4</translation>
    </message>
    <message>
        <source>5通道5khz阻抗</source>
        <translation>Impedância a 5 kHz, canal 5</translation>
    </message>
    <message>
        <source>6通道5khz阻抗</source>
        <translation>Impedância a 5 kHz, canal 6</translation>
    </message>
    <message>
        <source>1通道50khz阻抗</source>
        <translation>Impedância a 50 kHz, canal 1</translation>
    </message>
    <message>
        <source>2通道50khz阻抗</source>
        <translation>Impedância a 50 kHz, canal 2</translation>
    </message>
    <message>
        <source>3通道50khz阻抗</source>
        <translation>Impedância a 50 kHz, canal 3</translation>
    </message>
    <message>
        <source>4通道50khz阻抗</source>
        <translation>Impedância a 50 kHz, canal 4</translation>
    </message>
    <message>
        <source>5通道50khz阻抗</source>
        <translation>Impedância a 50 kHz, canal 5</translation>
    </message>
    <message>
        <source>6通道50khz阻抗</source>
        <translation>Impedância a 50 kHz, canal 6</translation>
    </message>
    <message>
        <source>1通道100khz阻抗</source>
        <translation>Impedância a 100 kHz, canal 1</translation>
    </message>
    <message>
        <source>2通道100khz阻抗</source>
        <translation>Impedância a 100 kHz, canal 2</translation>
    </message>
    <message>
        <source>3通道100khz阻抗</source>
        <translation>Impedância a 100 kHz, canal 3</translation>
    </message>
    <message>
        <source>4通道100khz阻抗</source>
        <translation>Impedância a 100 kHz, canal 4</translation>
    </message>
    <message>
        <source>5通道100khz阻抗</source>
        <translation>Impedância a 100 kHz, canal 5</translation>
    </message>
    <message>
        <source>6通道100khz阻抗</source>
        <translation>Impedância a 100 kHz, canal 6</translation>
    </message>
    <message>
        <source>1通道250khz阻抗</source>
        <translation>Impedância a 250 kHz, canal 1</translation>
    </message>
    <message>
        <source>2通道250khz阻抗</source>
        <translation>Impedância a 250 kHz, canal 2</translation>
    </message>
    <message>
        <source>3通道250khz阻抗</source>
        <translation>Impedância a 250 kHz, canal 3</translation>
    </message>
    <message>
        <source>4通道250khz阻抗</source>
        <translation>Impedância a 250 kHz, canal 4</translation>
    </message>
    <message>
        <source>5通道250khz阻抗</source>
        <translation>Impedância a 250 kHz, canal 5</translation>
    </message>
    <message>
        <source>6通道250khz阻抗</source>
        <translation>Impedância a 250 kHz, canal 6</translation>
    </message>
    <message>
        <source>1通道500khz阻抗</source>
        <translation>Impedância a 500 kHz, canal 1</translation>
    </message>
    <message>
        <source>2通道500khz阻抗</source>
        <translation>Impedância a 500 kHz, canal 2</translation>
    </message>
    <message>
        <source>3通道500khz阻抗</source>
        <translation>Impedância a 500 kHz, canal 3</translation>
    </message>
    <message>
        <source>4通道500khz阻抗</source>
        <translation>Impedância a 500 kHz, canal 4</translation>
    </message>
    <message>
        <source>5通道500khz阻抗</source>
        <translation>Impedância a 500 kHz, canal 5</translation>
    </message>
    <message>
        <source>6通道500khz阻抗</source>
        <translation>Impedância a 500 kHz, canal 6</translation>
    </message>
    <message>
        <source>四肢骨骼肌指数</source>
        <translation>Índice de músculo esquelético apendicular</translation>
    </message>
    <message>
        <source>可透析多余水分</source>
        <translation>Excesso de água para diálise</translation>
    </message>
    <message>
        <source>干体重</source>
        <translation>Peso seco</translation>
    </message>
    <message>
        <source>诊断结论</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>本地图片路径</source>
        <translation>Caminho local da imagem</translation>
    </message>
    <message>
        <source>操作医师姓名</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>体重上限</source>
        <translation>Limite superior de peso</translation>
    </message>
    <message>
        <source>体重下限</source>
        <translation>Limite inferior de peso</translation>
    </message>
    <message>
        <source>总水上限</source>
        <translation>Limite superior de água total</translation>
    </message>
    <message>
        <source>总水下限</source>
        <translation>Limite inferior de água total</translation>
    </message>
    <message>
        <source>细胞内液上限</source>
        <translation>Limite superior de água intracelular</translation>
    </message>
    <message>
        <source>细胞内液下限</source>
        <translation>Limite inferior de água intracelular</translation>
    </message>
    <message>
        <source>细胞外液上限</source>
        <translation>Limite superior de água extracelular</translation>
    </message>
    <message>
        <source>细胞外液下限</source>
        <translation>Limite inferior de água extracelular</translation>
    </message>
    <message>
        <source>水肿系数上限</source>
        <translation>Limite superior de índice de edema</translation>
    </message>
    <message>
        <source>水肿系数下限</source>
        <translation>Limite inferior de índice de edema</translation>
    </message>
    <message>
        <source>蛋白质上限</source>
        <translation>Limite superior de proteína</translation>
    </message>
    <message>
        <source>蛋白质下限</source>
        <translation>Limite inferior de proteína</translation>
    </message>
    <message>
        <source>骨质上限</source>
        <translation>Limite superior de osso</translation>
    </message>
    <message>
        <source>骨质下限</source>
        <translation>Limite inferior de osso</translation>
    </message>
    <message>
        <source>脂肪上限</source>
        <translation>Limite superior de gordura</translation>
    </message>
    <message>
        <source>脂肪下限</source>
        <translation>Limite inferior de gordura</translation>
    </message>
    <message>
        <source>体脂率上限</source>
        <translation>Limite superior de percentagem de gordura</translation>
    </message>
    <message>
        <source>体脂率下限</source>
        <translation>Limite inferior de percentagem de gordura</translation>
    </message>
    <message>
        <source>肌肉上限</source>
        <translation>Limite superior de músculo</translation>
    </message>
    <message>
        <source>肌肉下限</source>
        <translation>Limite inferior de músculo</translation>
    </message>
    <message>
        <source>骨骼肌上限</source>
        <translation>Limite superior de músculo esquelético</translation>
    </message>
    <message>
        <source>骨骼肌下限</source>
        <translation>Limite inferior de músculo esquelético</translation>
    </message>
    <message>
        <source>体质指数上限</source>
        <translation>Limite superior de IMC</translation>
    </message>
    <message>
        <source>体质指数下限</source>
        <translation>Limite inferior de IMC</translation>
    </message>
    <message>
        <source>腰臀比上限</source>
        <translation>Limite superior de relação cintura-quadril</translation>
    </message>
    <message>
        <source>腰臀比下限</source>
        <translation>Limite inferior de relação cintura-quadril</translation>
    </message>
    <message>
        <source>Json类</source>
        <translation>Chave JSON</translation>
    </message>
    <message>
        <source>Json值</source>
        <translation>Valor JSON</translation>
    </message>
    <message>
        <source>体成分测量值字段标识</source>
        <translation>Chave dos valores de composição corporal</translation>
    </message>
    <message>
        <source>单位编号</source>
        <translation>Número da unidade</translation>
    </message>
    <message>
        <source>全身蛋白质总重量</source>
        <translation>Proteína do corpo inteiro</translation>
    </message>
    <message>
        <source>全身水分总重量</source>
        <translation>Água do corpo inteiro</translation>
    </message>
    <message>
        <source>全身肌肉总量</source>
        <translation>Músculo do corpo inteiro</translation>
    </message>
    <message>
        <source>理想标准体重</source>
        <translation>Peso padrão ideal</translation>
    </message>
    <message>
        <source>主治医生姓名</source>
        <translation>Médico responsável</translation>
    </message>
    <message>
        <source>主要测量值</source>
        <translation>Principais valores medidos</translation>
    </message>
</context>
<context>
    <name>PaintArea</name>
    <message>
        <source>医师：</source>
        <translation>Médico:</translation>
    </message>
    <message>
        <source>脂肪肝风险度 </source>
        <translation>Risco de esteatose hepática </translation>
    </message>
    <message>
        <source>正常范围(左右相同)</source>
        <translation>Faixa normal (igual à esquerda e à direita)</translation>
    </message>
    <message>
        <source>四肢骨骼肌指数(ASMI): </source>
        <translation>Índice de músculo esquelético apendicular (ASMI): </translation>
    </message>
    <message>
        <source>正常范围[ &gt; 7.0 ]</source>
        <translation>Faixa normal[ &gt; 7.0 ]</translation>
    </message>
    <message>
        <source>正常范围[ &gt; 5.7 ]</source>
        <translation>Faixa normal[ &gt; 5.7 ]</translation>
    </message>
    <message>
        <source>人体成分曲线</source>
        <translation>Histórico corporal</translation>
    </message>
    <message>
        <source>体脂率%</source>
        <translation>Gordura corporal %</translation>
    </message>
    <message>
        <source>体重</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>水</source>
        <translation>Água</translation>
    </message>
    <message>
        <source>脂肪</source>
        <translation>Gordura</translation>
    </message>
    <message>
        <source>蛋白质</source>
        <translation>Proteína</translation>
    </message>
    <message>
        <source>肌肉</source>
        <translation>Músculo</translation>
    </message>
    <message>
        <source>脂肪%</source>
        <translation>Gordura %</translation>
    </message>
    <message>
        <source>曲线图</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>报告无法从数据库读出:%1。报告上不显示保存的数值;请稍后按“重新读取”。</source>
        <translation>Não foi possível ler o relatório do banco de dados: %1. Nenhum valor salvo é mostrado nele; pressione "Ler novamente" daqui a pouco.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>序号</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>单位识别码</source>
        <translation>ID da unidade</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>出生年</source>
        <translation>Ano de nasc.</translation>
    </message>
    <message>
        <source>出生月</source>
        <translation>Mês de nasc.</translation>
    </message>
    <message>
        <source>出生日</source>
        <translation>Dia de nasc.</translation>
    </message>
    <message>
        <source>身高</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>仪器型号</source>
        <translation>Modelo do instrumento</translation>
    </message>
    <message>
        <source>测试编号</source>
        <translation>ID do teste</translation>
    </message>
    <message>
        <source>用户编号</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>身高(cm)</source>
        <translation>Altura(cm)</translation>
    </message>
    <message>
        <source>测试日期</source>
        <translation>Data do teste</translation>
    </message>
    <message>
        <source>脂肪(kg)</source>
        <translation>Gordura(kg)</translation>
    </message>
    <message>
        <source>骨质(kg)</source>
        <translation>Osso(kg)</translation>
    </message>
    <message>
        <source>蛋白质(kg)</source>
        <translation>Proteína(kg)</translation>
    </message>
    <message>
        <source>总水分(kg)</source>
        <translation>Água total(kg)</translation>
    </message>
    <message>
        <source>细胞内液</source>
        <translation>Líquido intracelular</translation>
    </message>
    <message>
        <source>细胞外液</source>
        <translation>Líquido extracelular</translation>
    </message>
    <message>
        <source>肌肉</source>
        <translation>Músculo</translation>
    </message>
    <message>
        <source>去脂体重</source>
        <translation>Massa livre de gordura</translation>
    </message>
    <message>
        <source>体重(kg)</source>
        <translation>Peso(kg)</translation>
    </message>
    <message>
        <source>标准体重(kg)</source>
        <translation>Peso padrão(kg)</translation>
    </message>
    <message>
        <source>体重控制(kg)</source>
        <translation>Controle de peso(kg)</translation>
    </message>
    <message>
        <source>脂肪控制</source>
        <translation>Controle de gordura</translation>
    </message>
    <message>
        <source>肌肉控制</source>
        <translation>Controle muscular</translation>
    </message>
    <message>
        <source>体脂率(%)</source>
        <translation>Gordura corporal(%)</translation>
    </message>
    <message>
        <source>骨骼肌</source>
        <translation>Músculo esquelético</translation>
    </message>
    <message>
        <source>体质指数(BMI)</source>
        <translation>Índice de massa corporal(IMC)</translation>
    </message>
    <message>
        <source>腰臀比</source>
        <translation>Relação cintura-quadril</translation>
    </message>
    <message>
        <source>基础代谢</source>
        <translation>Taxa metabólica basal (TMB)</translation>
    </message>
    <message>
        <source>全身水肿系数</source>
        <translation>Índice de edema do corpo inteiro</translation>
    </message>
    <message>
        <source>内脏脂肪指数</source>
        <translation>Índice de gordura visceral</translation>
    </message>
    <message>
        <source>皮下脂肪</source>
        <translation>Gordura subcutânea</translation>
    </message>
    <message>
        <source>身体年龄</source>
        <translation>Idade corporal</translation>
    </message>
    <message>
        <source>健康评分</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>体型判定</source>
        <translation>Tipo corporal</translation>
    </message>
    <message>
        <source>脂肪肝风险系数</source>
        <translation>Índice de risco de esteatose hepática</translation>
    </message>
    <message>
        <source>四肢骨骼肌指数</source>
        <translation>Índice de músculo esquelético apendicular</translation>
    </message>
    <message>
        <source>躯干脂肪</source>
        <translation>Gordura do tronco</translation>
    </message>
    <message>
        <source>躯干肌肉</source>
        <translation>Músculo do tronco</translation>
    </message>
    <message>
        <source>躯干骨质</source>
        <translation>Osso do tronco</translation>
    </message>
    <message>
        <source>躯干总水分</source>
        <translation>Água total do tronco</translation>
    </message>
    <message>
        <source>躯干去脂体重</source>
        <translation>Massa livre de gordura do tronco</translation>
    </message>
    <message>
        <source>左上肢脂肪</source>
        <translation>Gordura do braço esquerdo</translation>
    </message>
    <message>
        <source>左上肢肌肉</source>
        <translation>Músculo do braço esquerdo</translation>
    </message>
    <message>
        <source>左上肢骨质</source>
        <translation>Osso do braço esquerdo</translation>
    </message>
    <message>
        <source>左上肢总水分</source>
        <translation>Água total do braço esquerdo</translation>
    </message>
    <message>
        <source>左上肢去脂体重</source>
        <translation>Massa livre de gordura do braço esquerdo</translation>
    </message>
    <message>
        <source>右上肢脂肪</source>
        <translation>Gordura do braço direito</translation>
    </message>
    <message>
        <source>右上肢肌肉</source>
        <translation>Músculo do braço direito</translation>
    </message>
    <message>
        <source>右上肢骨质</source>
        <translation>Osso do braço direito</translation>
    </message>
    <message>
        <source>右上肢总水分</source>
        <translation>Água total do braço direito</translation>
    </message>
    <message>
        <source>右上肢去脂体重</source>
        <translation>Massa livre de gordura do braço direito</translation>
    </message>
    <message>
        <source>左下肢脂肪</source>
        <translation>Gordura da perna esquerda</translation>
    </message>
    <message>
        <source>左下肢肌肉</source>
        <translation>Músculo da perna esquerda</translation>
    </message>
    <message>
        <source>左下肢骨质</source>
        <translation>Osso da perna esquerda</translation>
    </message>
    <message>
        <source>左下肢总水分</source>
        <translation>Água total da perna esquerda</translation>
    </message>
    <message>
        <source>左下肢去脂体重</source>
        <translation>Massa livre de gordura da perna esquerda</translation>
    </message>
    <message>
        <source>右下肢脂肪</source>
        <translation>Gordura da perna direita</translation>
    </message>
    <message>
        <source>右下肢肌肉</source>
        <translation>Músculo da perna direita</translation>
    </message>
    <message>
        <source>右下肢骨质</source>
        <translation>Osso da perna direita</translation>
    </message>
    <message>
        <source>右下肢总水分</source>
        <translation>Água total da perna direita</translation>
    </message>
    <message>
        <source>右下肢去脂体重</source>
        <translation>Massa livre de gordura da perna direita</translation>
    </message>
    <message>
        <source>左上肢水肿系数</source>
        <translation>Índice de edema do braço esquerdo</translation>
    </message>
    <message>
        <source>右上肢水肿系数</source>
        <translation>Índice de edema do braço direito</translation>
    </message>
    <message>
        <source>躯干水肿系数</source>
        <translation>Índice de edema do tronco</translation>
    </message>
    <message>
        <source>左下肢水肿系数</source>
        <translation>Índice de edema da perna esquerda</translation>
    </message>
    <message>
        <source>右下肢水肿系数</source>
        <translation>Índice de edema da perna direita</translation>
    </message>
    <message>
        <source>左上肢细胞内液</source>
        <translation>Líquido intracelular do braço esquerdo</translation>
    </message>
    <message>
        <source>右上肢细胞内液</source>
        <translation>Líquido intracelular do braço direito</translation>
    </message>
    <message>
        <source>躯干细胞内液</source>
        <translation>Líquido intracelular do tronco</translation>
    </message>
    <message>
        <source>左下肢细胞内液</source>
        <translation>Líquido intracelular da perna esquerda</translation>
    </message>
    <message>
        <source>右下肢细胞内液</source>
        <translation>Líquido intracelular da perna direita</translation>
    </message>
    <message>
        <source>左上肢细胞外液</source>
        <translation>Líquido extracelular do braço esquerdo</translation>
    </message>
    <message>
        <source>右上肢细胞外液</source>
        <translation>Líquido extracelular do braço direito</translation>
    </message>
    <message>
        <source>躯干细胞外液</source>
        <translation>Líquido extracelular do tronco</translation>
    </message>
    <message>
        <source>左下肢细胞外液</source>
        <translation>Líquido extracelular da perna esquerda</translation>
    </message>
    <message>
        <source>右下肢细胞外液</source>
        <translation>Líquido extracelular da perna direita</translation>
    </message>
    <message>
        <source>多余水分OH</source>
        <translation>Hiper-hidratação OH</translation>
    </message>
    <message>
        <source>干体重DW</source>
        <translation>Peso seco DW</translation>
    </message>
    <message>
        <source>主治医生姓名</source>
        <translation>Médico responsável</translation>
    </message>
    <message>
        <source>“%1”的名称“%2”不可用: 只能含字母、数字和_,且不能以数字开头</source>
        <translation>O nome “%2” para “%1” não pode ser usado: só são permitidos letras, dígitos e _, e ele não pode começar com um dígito</translation>
    </message>
    <message>
        <source>“%1”中不能含有换行符或其他控制字符</source>
        <translation>“%1” não pode conter quebra de linha nem outro caractere de controle</translation>
    </message>
    <message>
        <source>人员列表未能从数据库读出:%1。请稍后刷新列表。</source>
        <translation>A lista de pessoas não pôde ser lida do banco de dados: %1. Atualize a lista mais tarde.</translation>
    </message>
</context>
<context>
    <name>TabContent</name>
    <message>
        <source>向右移动</source>
        <translation>Mover para a direita</translation>
    </message>
    <message>
        <source>*右移点数加大将使整体打印位置右移</source>
        <translation>*Um valor maior move toda a impressão para a direita</translation>
    </message>
    <message>
        <source>向下移动</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>*下移点数加大将使整体打印位置下移</source>
        <translation>*Um valor maior move toda a impressão para baixo</translation>
    </message>
    <message>
        <source>顺时针移动</source>
        <translation>Ajuste no sentido horário</translation>
    </message>
    <message>
        <source>*反向移动填负值</source>
        <translation>*Digite um valor negativo para mover no sentido oposto</translation>
    </message>
    <message>
        <source>编号/姓名</source>
        <translation>Número/nome</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Idade</translation>
    </message>
    <message>
        <source>身高</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>测试日期</source>
        <translation>Data do teste</translation>
    </message>
    <message>
        <source>健康评分</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>身体年龄</source>
        <translation>Idade corporal</translation>
    </message>
    <message>
        <source>单位信息</source>
        <translation>Dados da unidade</translation>
    </message>
    <message>
        <source>脂肪</source>
        <translation>Gordura</translation>
    </message>
    <message>
        <source>骨质</source>
        <translation>Osso</translation>
    </message>
    <message>
        <source>蛋白质</source>
        <translation>Proteína</translation>
    </message>
    <message>
        <source>水分</source>
        <translation>Água</translation>
    </message>
    <message>
        <source>脂肪比例</source>
        <translation>Proporção de gordura</translation>
    </message>
    <message>
        <source>骨质比例</source>
        <translation>Proporção óssea</translation>
    </message>
    <message>
        <source>蛋白质比例</source>
        <translation>Proporção de proteína</translation>
    </message>
    <message>
        <source>水分比例</source>
        <translation>Proporção de água</translation>
    </message>
    <message>
        <source>脂肪正常范围</source>
        <translation>Faixa normal de gordura</translation>
    </message>
    <message>
        <source>骨质正常范围</source>
        <translation>Faixa normal óssea</translation>
    </message>
    <message>
        <source>蛋白质正常范围</source>
        <translation>Faixa normal de proteína</translation>
    </message>
    <message>
        <source>水分正常范围</source>
        <translation>Faixa normal de água</translation>
    </message>
    <message>
        <source>总水分</source>
        <translation>Água total</translation>
    </message>
    <message>
        <source>肌肉</source>
        <translation>Músculo</translation>
    </message>
    <message>
        <source>去脂体重</source>
        <translation>Massa livre de gordura</translation>
    </message>
    <message>
        <source>体重</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>细胞内液</source>
        <translation>Líquido intracelular</translation>
    </message>
    <message>
        <source>细胞外液</source>
        <translation>Líquido extracelular</translation>
    </message>
    <message>
        <source>水肿系数</source>
        <translation>Índice de edema</translation>
    </message>
    <message>
        <source>水肿系数正常范围</source>
        <translation>Faixa normal do índice de edema</translation>
    </message>
    <message>
        <source>水分评估</source>
        <translation>Avaliação da água</translation>
    </message>
    <message>
        <source>线条列</source>
        <translation>Gráfico de barras</translation>
    </message>
    <message>
        <source>体重线</source>
        <translation>Barra do peso</translation>
    </message>
    <message>
        <source>肌肉线</source>
        <translation>Barra do músculo</translation>
    </message>
    <message>
        <source>体脂率线</source>
        <translation>Barra da gordura corporal</translation>
    </message>
    <message>
        <source>骨质线</source>
        <translation>Barra óssea</translation>
    </message>
    <message>
        <source>总水分线</source>
        <translation>Barra da água total</translation>
    </message>
    <message>
        <source>骨骼肌线</source>
        <translation>Barra do músculo esquelético</translation>
    </message>
    <message>
        <source>体质指数线</source>
        <translation>Barra do IMC</translation>
    </message>
    <message>
        <source>腰臀比线</source>
        <translation>Barra da relação cintura-quadril</translation>
    </message>
    <message>
        <source>躯干脂肪总量</source>
        <translation>Gordura do tronco</translation>
    </message>
    <message>
        <source>脂肪肝风险度</source>
        <translation>Risco de fígado gorduroso</translation>
    </message>
    <message>
        <source>内脏脂肪线</source>
        <translation>Barra da gordura visceral</translation>
    </message>
    <message>
        <source>骨骼肌总量</source>
        <translation>Músculo esquelético total</translation>
    </message>
    <message>
        <source>肌肉评估</source>
        <translation>Avaliação muscular</translation>
    </message>
    <message>
        <source>节段脂肪</source>
        <translation>Gordura segmentar</translation>
    </message>
    <message>
        <source>节段肌肉</source>
        <translation>Músculo segmentar</translation>
    </message>
    <message>
        <source>节段骨骼</source>
        <translation>Osso segmentar</translation>
    </message>
    <message>
        <source>节段水分</source>
        <translation>Água segmentar</translation>
    </message>
    <message>
        <source>体型判定</source>
        <translation>Tipo corporal</translation>
    </message>
    <message>
        <source>目标体重</source>
        <translation>Peso alvo</translation>
    </message>
    <message>
        <source>体重控制</source>
        <translation>Controle de peso</translation>
    </message>
    <message>
        <source>脂肪控制</source>
        <translation>Controle de gordura</translation>
    </message>
    <message>
        <source>肌肉控制</source>
        <translation>Controle muscular</translation>
    </message>
    <message>
        <source>肥胖分析-BMI等级</source>
        <translation>Análise de obesidade - nível do IMC</translation>
    </message>
    <message>
        <source>肥胖分析-体脂率等级</source>
        <translation>Análise de obesidade - nível de gordura corporal</translation>
    </message>
    <message>
        <source>肥胖分析-腰臀比等级</source>
        <translation>Análise de obesidade - nível da relação cintura-quadril</translation>
    </message>
    <message>
        <source>营养评估-蛋白质水平</source>
        <translation>Nutrição - nível de proteína</translation>
    </message>
    <message>
        <source>营养评估-脂肪水平</source>
        <translation>Nutrição - nível de gordura</translation>
    </message>
    <message>
        <source>营养评估-矿物质水平</source>
        <translation>Nutrição - nível de minerais</translation>
    </message>
    <message>
        <source>基础代谢</source>
        <translation>Taxa metabólica basal (TMB)</translation>
    </message>
    <message>
        <source>电阻抗值</source>
        <translation>Valores de impedância</translation>
    </message>
    <message>
        <source>四肢骨骼肌指数(ASMI)</source>
        <translation>Índice de músculo esquelético apendicular (ASMI)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>打印测试页</source>
        <translation>Imprimir página de teste</translation>
    </message>
    <message>
        <source>以当前报告纸打印</source>
        <translation>Imprimir na folha de relatório atual</translation>
    </message>
    <message>
        <source>调整方向</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>调整值</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>表中的“%1”值“%2”不是%3到%4之间的整数，这里显示为%5，保存后按此值存储。</source>
        <translation>O valor de "%1" armazenado, "%2", não é um número inteiro de %3 a %4; é mostrado como %5 e será salvo assim.</translation>
    </message>
    <message>
        <source>数据已更新！</source>
        <translation>Dados atualizados!</translation>
    </message>
    <message>
        <source>没有需要保存的修改。</source>
        <translation>Não há alterações para salvar.</translation>
    </message>
    <message>
        <source>报告纸打印模块调整</source>
        <translation>Ajuste de impressão da folha do relatório</translation>
    </message>
    <message>
        <source>“%1”的值“%2”超出范围(%3到%4),没有保存。</source>
        <translation>O valor "%2" de "%1" está fora de %3 a %4; nada foi salvo.</translation>
    </message>
    <message>
        <source>tableModel:</source>
        <translation>Banco de dados</translation>
    </message>
    <message>
        <source>M1报告纸</source>
        <translation>folha pré-impressa M1</translation>
    </message>
    <message>
        <source>K1报告纸</source>
        <translation>folha pré-impressa K1</translation>
    </message>
    <message>
        <source>K2报告纸</source>
        <translation>folha pré-impressa K2</translation>
    </message>
    <message>
        <source>K3报告纸</source>
        <translation>folha pré-impressa K3</translation>
    </message>
    <message>
        <source>K4报告纸</source>
        <translation>folha pré-impressa K4</translation>
    </message>
    <message>
        <source>M4报告纸</source>
        <translation>folha pré-impressa M4</translation>
    </message>
    <message>
        <source>水分报告纸</source>
        <translation>folha pré-impressa de água</translation>
    </message>
    <message>
        <source>M1军人版报告纸</source>
        <translation>folha pré-impressa M1 militar</translation>
    </message>
    <message>
        <source>K4军人版报告纸</source>
        <translation>folha pré-impressa K4 militar</translation>
    </message>
    <message>
        <source>M1报告单</source>
        <translation>relatório M1</translation>
    </message>
    <message>
        <source>K1报告单</source>
        <translation>relatório K1</translation>
    </message>
    <message>
        <source>K2报告单</source>
        <translation>relatório K2</translation>
    </message>
    <message>
        <source>K3报告单</source>
        <translation>relatório K3</translation>
    </message>
    <message>
        <source>K4报告单</source>
        <translation>relatório K4</translation>
    </message>
    <message>
        <source>水分报告单</source>
        <translation>relatório de água</translation>
    </message>
    <message>
        <source>少年儿童报告单</source>
        <translation>relatório infantil</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>本页的项目开关与以下报告共用，保存后它们一同改变：%1。报告单也就是普通纸打印、保存和上传的报告图片。</source>
        <translation>Os itens desta aba são compartilhados com estes relatórios; ao salvar, eles também mudam: %1. Um relatório é também o que se imprime em papel comum e se salva ou envia como imagem.</translation>
    </message>
    <message>
        <source>重新读取</source>
        <translation>Ler novamente</translation>
    </message>
    <message>
        <source>保存的打印位置无法读取:%1。这里显示的不是保存的值,不能保存;请稍后按“重新读取”。</source>
        <translation>Não foi possível ler as posições de impressão salvas: %1. O que aparece aqui não é o que está salvo e não pode ser salvo; pressione "Ler novamente" daqui a pouco.</translation>
    </message>
    <message>
        <source>数据库错误: %1</source>
        <translation>Erro no banco de dados: %1</translation>
    </message>
</context>
<context>
    <name>UnsavedWork</name>
    <message>
        <source>以下内容已修改,尚未保存:%1。是否保存?</source>
        <translation>Foram alterados e ainda não foram salvos: %1. Salvar?</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>advice</name>
    <message>
        <source>打印</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>打印机无法开始打印。</source>
        <translation>A impressora não conseguiu iniciar a impressão.</translation>
    </message>
    <message>
        <source>打印未能完成。</source>
        <translation>Não foi possível concluir a impressão.</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Falha ao salvar</translation>
    </message>
    <message>
        <source>文件未能保存：</source>
        <translation>Não foi possível salvar o arquivo:</translation>
    </message>
    <message>
        <source>保存完毕</source>
        <translation>Salvo</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>诊断太长，纸上只印得下其中一部分，其余以“…”截去。</source>
        <translation>O diagnóstico é longo demais para o seu espaço: o papel mostra só uma parte dele, cortada com “…”.</translation>
    </message>
</context>
<context>
    <name>adviceDialog</name>
    <message>
        <source>打印</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>backup</name>
    <message>
        <source>数据库文件 %1 不存在</source>
        <translation>O arquivo do banco de dados %1 não existe</translation>
    </message>
    <message>
        <source>%1 已经存在,请稍后再试</source>
        <translation>%1 já existe; tente novamente daqui a pouco</translation>
    </message>
    <message>
        <source>无法写入 %1: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>备份没有完成:%1</source>
        <translation>O backup não foi concluído: %1</translation>
    </message>
    <message>
        <source>备份文件无法检查:%1</source>
        <translation>Não foi possível verificar o arquivo de backup: %1</translation>
    </message>
    <message>
        <source>备份文件检查未通过(%1)</source>
        <translation>O arquivo de backup não passou na verificação (%1)</translation>
    </message>
    <message numerus="yes">
        <source>备份中的测试结果(%n 条)与数据库中的(%1 条)不一致</source>
        <translation>
            <numerusform>O backup contém %n resultado de teste, o banco de dados %1</numerusform>
            <numerusform>O backup contém %n resultados de teste, o banco de dados %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>batchdlg</name>
    <message>
        <source>体成分测量-批量数据采集</source>
        <translation>Composição corporal - coleta em lote</translation>
    </message>
    <message>
        <source>*请保持仪器连接。请不要在传输结束前点击结束或者关闭此窗口
</source>
        <translation>*Mantenha o instrumento conectado. Não clique em Parar nem feche esta janela antes do fim da transferência
</translation>
    </message>
    <message>
        <source> 采集时间区间[K3请选择全部数据]</source>
        <translation> Período de coleta [K3: escolha Todos os dados]</translation>
    </message>
    <message>
        <source>全部数据</source>
        <translation>Todos os dados</translation>
    </message>
    <message>
        <source>等待采集</source>
        <translation>Aguardando</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>[记录条数]</source>
        <translation>[Registros]</translation>
    </message>
    <message>
        <source>[采集状态]</source>
        <translation>[Estado]</translation>
    </message>
    <message numerus="yes">
        <source>成功采集 </source>
        <translation>
            <numerusform>Coletado </numerusform>
            <numerusform>Coletados </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> 条记录</source>
        <translation>
            <numerusform> registro</numerusform>
            <numerusform> registros</numerusform>
        </translation>
    </message>
    <message>
        <source>数据接收完毕</source>
        <translation>Dados recebidos</translation>
    </message>
    <message>
        <source>数据接收中……</source>
        <translation>Recebendo dados…</translation>
    </message>
    <message>
        <source>传输中断</source>
        <translation>Transferência interrompida</translation>
    </message>
    <message numerus="yes">
        <source>未能保存 </source>
        <translation>
            <numerusform>Não salvo </numerusform>
            <numerusform>Não salvos </numerusform>
        </translation>
    </message>
    <message>
        <source>未能保存的记录的原因写在日志 log.txt 中。排除问题后请重新采集,已保存的记录不会重复保存。</source>
        <translation>O motivo dos registros não salvos está no registro log.txt. Resolvido o problema, colete novamente; os registros já salvos não serão salvos de novo.</translation>
    </message>
    <message>
        <source>未能保存的原因:%1。排除问题后请重新采集,已保存的记录不会重复保存。</source>
        <translation>Motivo dos registros não salvos: %1. Resolvido o problema, colete novamente; os registros já salvos não serão salvos de novo.</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>结果的去向</source>
        <translation>Destino dos resultados</translation>
    </message>
    <message>
        <source>%1:%2,%3,%4。</source>
        <translation>%1: %2, %3, %4.</translation>
    </message>
    <message numerus="yes">
        <source>共收到 %n 条记录</source>
        <translation>
            <numerusform>%n registro recebido</numerusform>
            <numerusform>%n registros recebidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>新保存 %n 条</source>
        <translation>
            <numerusform>%n salvo agora</numerusform>
            <numerusform>%n salvos agora</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>之前已保存 %n 条</source>
        <translation>
            <numerusform>%n já salvo antes</numerusform>
            <numerusform>%n já salvos antes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>未能保存 %n 条</source>
        <translation>
            <numerusform>%n não salvo</numerusform>
            <numerusform>%n não salvos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>报告图片未能保存 %n 张,原因:%1。排除问题后重新采集,缺少的报告图片会补上。</source>
        <translation>
            <numerusform>%n imagem de relatório não foi salva: %1. Depois de resolver o problema, colete novamente e a imagem que falta será gerada.</numerusform>
            <numerusform>%n imagens de relatório não foram salvas: %1. Depois de resolver o problema, colete novamente e as imagens que faltam serão geradas.</numerusform>
        </translation>
    </message>
    <message>
        <source>正在停止,接收停止前已请求的记录……</source>
        <translation>Parando: recebendo o registro pedido antes da parada…</translation>
    </message>
    <message>
        <source>传输已停止</source>
        <translation>Transferência parada</translation>
    </message>
</context>
<context>
    <name>connectconfig</name>
    <message>
        <source>系统设置</source>
        <translation>Configurações do sistema</translation>
    </message>
    <message>
        <source>单位信息</source>
        <translation>Dados da unidade</translation>
    </message>
    <message>
        <source>单位名称</source>
        <translation>Nome da unidade</translation>
    </message>
    <message>
        <source>电话：</source>
        <translation>Telefone:</translation>
    </message>
    <message>
        <source>单位代码：</source>
        <translation>Código da unidade:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>端口设置</source>
        <translation>Configuração da porta</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Porta serial</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>通讯端口</source>
        <translation>Conexão</translation>
    </message>
    <message>
        <source>串口设置</source>
        <translation>Configuração da porta serial</translation>
    </message>
    <message>
        <source>串口扫描</source>
        <translation>Procurar portas</translation>
    </message>
    <message>
        <source>网口设置</source>
        <translation>Configuração de rede</translation>
    </message>
    <message>
        <source>仪器IP</source>
        <translation>IP do instrumento</translation>
    </message>
    <message>
        <source>报告纸样式</source>
        <translation>Folha do relatório</translation>
    </message>
    <message>
        <source>使用白纸</source>
        <translation>Papel em branco</translation>
    </message>
    <message>
        <source>使用专业报告纸</source>
        <translation>Folha de relatório pré-impressa</translation>
    </message>
    <message>
        <source>打印测试页</source>
        <translation>Imprimir página de teste</translation>
    </message>
    <message>
        <source>军人报告</source>
        <translation>Relatório militar</translation>
    </message>
    <message>
        <source>套打位置调整</source>
        <translation>Ajustar posição de impressão</translation>
    </message>
    <message>
        <source>选择打印纸</source>
        <translation>Escolher papel</translation>
    </message>
    <message>
        <source>选择报告纸样式</source>
        <translation>Escolher modelo da folha</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>选择语言</source>
        <translation>Escolher idioma</translation>
    </message>
    <message>
        <source>度量衡(默认SI)</source>
        <translation>Unidades (padrão SI)</translation>
    </message>
    <message>
        <source>kg/cm</source>
        <translation>kg/cm</translation>
    </message>
    <message>
        <source>lb/in</source>
        <translation>lb/in</translation>
    </message>
    <message>
        <source>选择度量衡</source>
        <translation>Escolher unidades</translation>
    </message>
    <message>
        <source>备份地址设置</source>
        <translation>Pasta de backup</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>选择备份报告名称样式规范</source>
        <translation>Nome do arquivo de backup</translation>
    </message>
    <message>
        <source>HTTP服务器地址设置</source>
        <translation>Endereços do servidor HTTP</translation>
    </message>
    <message>
        <source>获取人员</source>
        <translation>Consulta de pessoas</translation>
    </message>
    <message>
        <source>上传数据</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>上传报告图片</source>
        <translation>Envio da imagem do relatório</translation>
    </message>
    <message>
        <source>自动连接-自动上传</source>
        <translation>Conexão automática - envio automático</translation>
    </message>
    <message>
        <source>自动连接-不自动上传</source>
        <translation>Conexão automática - sem envio automático</translation>
    </message>
    <message>
        <source>不连接</source>
        <translation>Não conectar</translation>
    </message>
    <message>
        <source>远程数据库信息</source>
        <translation>Banco de dados remoto</translation>
    </message>
    <message>
        <source>数据库IP地址</source>
        <translation>Endereço IP do banco de dados</translation>
    </message>
    <message>
        <source>数据库名称</source>
        <translation>Nome do banco de dados</translation>
    </message>
    <message>
        <source>数据库用户名</source>
        <translation>Usuário do banco de dados</translation>
    </message>
    <message>
        <source>数据库密码</source>
        <translation>Senha do banco de dados</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>远程数据库配置</source>
        <translation>Configuração do banco remoto</translation>
    </message>
    <message>
        <source>远程数据库连接</source>
        <translation>Conexão com o banco remoto</translation>
    </message>
    <message>
        <source>数据库类型</source>
        <translation>Tipo de banco de dados</translation>
    </message>
    <message>
        <source>FTP连接</source>
        <translation>Conexão FTP</translation>
    </message>
    <message>
        <source>FTP服务器IP</source>
        <translation>IP do servidor FTP</translation>
    </message>
    <message>
        <source>FTP接口</source>
        <translation>Porta FTP</translation>
    </message>
    <message>
        <source>FTP服务器用户名</source>
        <translation>Usuário FTP</translation>
    </message>
    <message>
        <source>FTP服务器密码</source>
        <translation>Senha FTP</translation>
    </message>
    <message>
        <source>FTP上传路径</source>
        <translation>Pasta de envio FTP</translation>
    </message>
    <message>
        <source>ftp服务器连接</source>
        <translation>Conexão com o servidor FTP</translation>
    </message>
    <message>
        <source>报告打印基础字号</source>
        <translation>Tamanho base da fonte do relatório</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>打印模式</source>
        <translation>Modo de impressão</translation>
    </message>
    <message>
        <source>度量衡</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>未知原因</source>
        <translation>Motivo desconhecido</translation>
    </message>
    <message>
        <source>单位信息修改</source>
        <translation>Dados da unidade</translation>
    </message>
    <message>
        <source>单位信息修改成功！</source>
        <translation>Dados da unidade salvos!</translation>
    </message>
    <message>
        <source>语言设置</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>语言设置为'%1',重启软件后生效</source>
        <translation>Idioma definido como '%1'. Reinicie o programa para aplicá-lo.</translation>
    </message>
    <message>
        <source>字号设置</source>
        <translation>Tamanho da fonte</translation>
    </message>
    <message>
        <source>字号只能是%1到%2之间的整数</source>
        <translation>O tamanho da fonte deve ser um número inteiro de %1 a %2</translation>
    </message>
    <message>
        <source>基础字号修改成功！</source>
        <translation>Tamanho base da fonte salvo!</translation>
    </message>
    <message>
        <source>仪器设置</source>
        <translation>Configuração do instrumento</translation>
    </message>
    <message>
        <source>仪器通信调试模式修改成功！</source>
        <translation>Modo de teste de comunicação do instrumento salvo!</translation>
    </message>
    <message>
        <source>通讯方式</source>
        <translation>Tipo de conexão</translation>
    </message>
    <message>
        <source>仪器通信模式修改成功！</source>
        <translation>Tipo de conexão do instrumento salvo!</translation>
    </message>
    <message>
        <source>仪器IP地址修改成功！</source>
        <translation>Endereço IP do instrumento salvo!</translation>
    </message>
    <message>
        <source>远程数据库设置</source>
        <translation>Configuração do banco de dados remoto</translation>
    </message>
    <message>
        <source>FTP服务器设置</source>
        <translation>Configuração do servidor FTP</translation>
    </message>
    <message>
        <source>远程数据库信息修改成功！</source>
        <translation>Dados do banco de dados remoto salvos!</translation>
    </message>
    <message>
        <source>远程数据库信息已保存,但系统的凭据存储无法访问,密码没有保存:它只在本次运行中有效,下次启动需要重新输入。</source>
        <translation>Os dados do banco de dados remoto foram salvos, mas o armazenamento de credenciais do sistema não está acessível e a senha não foi guardada: ela vale só até o programa ser fechado e deverá ser digitada de novo na próxima inicialização.</translation>
    </message>
    <message>
        <source>FTP服务器设置信息修改成功！</source>
        <translation>Dados do servidor FTP salvos!</translation>
    </message>
    <message>
        <source>FTP服务器设置已保存,但系统的凭据存储无法访问,密码没有保存:它只在本次运行中有效,下次启动需要重新输入。</source>
        <translation>Os dados do servidor FTP foram salvos, mas o armazenamento de credenciais do sistema não está acessível e a senha não foi guardada: ela vale só até o programa ser fechado e deverá ser digitada de novo na próxima inicialização.</translation>
    </message>
    <message>
        <source>http服务器设置</source>
        <translation>Configuração do servidor HTTP</translation>
    </message>
    <message>
        <source>http服务器地址修改成功！</source>
        <translation>Endereços do servidor HTTP salvos!</translation>
    </message>
    <message>
        <source>备份地址修改成功！</source>
        <translation>Pasta de backup salva!</translation>
    </message>
    <message>
        <source>备份报告名设置</source>
        <translation>Nome do arquivo de backup</translation>
    </message>
    <message>
        <source>备份报告名修改成功！</source>
        <translation>Nome do arquivo de backup salvo!</translation>
    </message>
    <message>
        <source>%1只能是IPv4地址(如192.168.1.100)或主机名,没有保存。</source>
        <translation>%1 deve ser um endereço IPv4 (como 192.168.1.100) ou um nome de host; não foi salvo.</translation>
    </message>
    <message>
        <source>%1:地址中不能含有";"(它分隔三个地址),地址没有保存。</source>
        <translation>%1: um endereço não pode conter ";" (ele separa os três endereços); os endereços não foram salvos.</translation>
    </message>
    <message>
        <source>设置没有保存:%1</source>
        <translation>A configuração não foi salva: %1</translation>
    </message>
    <message>
        <source>设置值“%1”无法识别,请重新选择并保存。</source>
        <translation>A configuração “%1” não é reconhecida; escolha-a novamente e salve.</translation>
    </message>
    <message>
        <source>单位信息修改失败:%1</source>
        <translation>As informações da unidade não foram salvas: %1</translation>
    </message>
    <message>
        <source>,设置没有保存。</source>
        <translation>: as configurações não foram salvas.</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>单位代码</source>
        <translation>Código da unidade</translation>
    </message>
    <message>
        <source>备份地址</source>
        <translation>Pasta de backup</translation>
    </message>
    <message>
        <source>远程数据库修改成功,从下一个结果起生效</source>
        <translation>Configuração do banco de dados remoto salva. Vale a partir do próximo resultado.</translation>
    </message>
    <message>
        <source>FTP服务器设置修改成功,从下一个结果起生效</source>
        <translation>Configuração do servidor FTP salva. Vale a partir do próximo resultado.</translation>
    </message>
    <message>
        <source>重新读取</source>
        <translation>Ler novamente</translation>
    </message>
    <message>
        <source>保存的设置无法读取:%1。这里显示的不是保存的值,为免覆盖,所有设置都不能保存;请稍后按“重新读取”。</source>
        <translation>Não foi possível ler as configurações salvas: %1. O que aparece aqui não é o que está salvo; por isso nenhuma configuração pode ser salva por cima. Pressione "Ler novamente" daqui a pouco.</translation>
    </message>
    <message>
        <source>本次运行按“%1”打印,尚未保存;按“确定”保存。</source>
        <translation>Esta execução imprime com “%1”, que não está guardado; carregue em OK para o guardar.</translation>
    </message>
</context>
<context>
    <name>csvtext</name>
    <message>
        <source>无法按文件的编码读取</source>
        <translation>não pode ser lida na codificação do arquivo</translation>
    </message>
    <message>
        <source>引号没有结束</source>
        <translation>uma aspa nunca é fechada</translation>
    </message>
    <message>
        <source>这一行太长</source>
        <translation>a linha é longa demais</translation>
    </message>
    <message>
        <source>第%1个字段含有空字符(NUL)</source>
        <translation>o campo %1 contém um caractere NUL</translation>
    </message>
    <message>
        <source>文件在此行中断</source>
        <translation>o arquivo termina no meio desta linha</translation>
    </message>
    <message>
        <source>文件的最后一行（第%1行）没有行尾：文件可能在写入或复制时被截断，这一行的最后一个值可能不完整。
第%1行: %2
最后一个值: “%3”
导入这一行，还是跳过它？</source>
        <translation>A última linha do arquivo (linha %1) não tem fim de linha: o arquivo pode ter sido cortado ao ser gravado ou copiado, e o último valor da linha pode estar incompleto.
Linha %1: %2
Último valor: “%3”
Importar esta linha ou ignorá-la?</translation>
    </message>
    <message>
        <source>文件在此行结束而没有行尾，这一行可能不完整，未导入</source>
        <translation>O arquivo termina nesta linha sem fim de linha; a linha pode estar incompleta e não foi importada</translation>
    </message>
    <message numerus="yes">
        <source>这一行有%n个字段，不合文件的格式</source>
        <translation>
            <numerusform>esta linha tem %n campo, o que não corresponde a nenhum formato do arquivo</numerusform>
            <numerusform>esta linha tem %n campos, o que não corresponde a nenhum formato do arquivo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>evaluation</name>
    <message>
        <source>测试编号无效,结果未保存</source>
        <translation>ID do teste inválido; o resultado não foi salvo</translation>
    </message>
    <message>
        <source>接收的测试数据不完整,本条结果未保存</source>
        <translation>Os dados de teste recebidos estão incompletos; este resultado não foi salvo</translation>
    </message>
    <message>
        <source>没有测试人员信息,结果未保存</source>
        <translation>Nenhuma pessoa definida para este teste; o resultado não foi salvo</translation>
    </message>
    <message>
        <source>测试人员性别未知,结果未保存</source>
        <translation>O sexo da pessoa testada é desconhecido; o resultado não foi salvo</translation>
    </message>
    <message>
        <source>经仪器网络模块收到的测试数据无法读取,本条结果未保存</source>
        <translation>Os dados do teste recebidos pelo módulo de rede do instrumento não podem ser lidos; este resultado não foi salvo</translation>
    </message>
    <message>
        <source>连接方式未知,收到的测试数据无法读取,本条结果未保存</source>
        <translation>Modo de conexão desconhecido: os dados do teste recebidos não podem ser lidos; este resultado não foi salvo</translation>
    </message>
    <message>
        <source>测试人员%1的性别未知,结果已保存,性别为空并按女性评估。请在人员信息中填写该人员的性别。</source>
        <translation>O sexo da pessoa %1 é desconhecido: o resultado foi salvo com o sexo em branco e avaliado com as faixas femininas. Informe o sexo da pessoa nos dados da pessoa.</translation>
    </message>
    <message>
        <source>测试人员的信息无法从数据库读出(%1),结果未保存</source>
        <translation>Os dados da pessoa não puderam ser lidos do banco de dados (%1): o resultado não foi salvo</translation>
    </message>
</context>
<context>
    <name>filewrite</name>
    <message>
        <source>文件夹%1所在的磁盘已满</source>
        <translation>O disco da pasta %1 está cheio</translation>
    </message>
    <message>
        <source>文件夹%1所在的磁盘是只读的</source>
        <translation>O disco da pasta %1 é somente leitura</translation>
    </message>
    <message>
        <source>没有在文件夹%1中写入的权限</source>
        <translation>Sem permissão para gravar na pasta %1</translation>
    </message>
    <message>
        <source>原因不明</source>
        <translation>motivo desconhecido</translation>
    </message>
    <message>
        <source>文件没有写完</source>
        <translation>O arquivo não foi gravado até o fim</translation>
    </message>
    <message>
        <source>%1是一个文件夹,不是文件</source>
        <translation>%1 é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>%1不是普通文件(而是设备、管道之类),不会被写入</source>
        <translation>%1 não é um arquivo comum (é um dispositivo, um pipe ou algo assim); nada é gravado nele</translation>
    </message>
    <message>
        <source>文件夹%1不存在</source>
        <translation>A pasta %1 não existe</translation>
    </message>
    <message>
        <source>图片没有生成:%1</source>
        <translation>A imagem não foi gerada: %1</translation>
    </message>
    <message>
        <source>文件%1是只读的</source>
        <translation>O arquivo %1 é somente leitura</translation>
    </message>
    <message>
        <source>文件名%1超出了系统允许的长度</source>
        <translation>O nome de arquivo %1 é mais longo do que o sistema permite</translation>
    </message>
    <message>
        <source>%1是一个文件,不是文件夹</source>
        <translation>%1 é um arquivo, não uma pasta</translation>
    </message>
    <message>
        <source>文件夹%1无法创建:%2</source>
        <translation>A pasta %1 não pode ser criada: %2</translation>
    </message>
</context>
<context>
    <name>foodAdvice</name>
    <message>
        <source>膳食建议(本功能临床校正中,部分数据仅供参考,需按实际情况调整)</source>
        <translation>Conselhos alimentares (em calibração clínica: alguns valores são só de referência e devem ser ajustados ao caso real)</translation>
    </message>
    <message>
        <source>膳食指导</source>
        <translation>Orientação alimentar</translation>
    </message>
    <message>
        <source>编辑食谱</source>
        <translation>Cardápio</translation>
    </message>
    <message>
        <source>您每天平均步数为</source>
        <translation>Média de passos por dia</translation>
    </message>
    <message>
        <source>您每天剧烈运动消耗卡路里为</source>
        <translation>Calorias gastas por dia em exercício intenso</translation>
    </message>
    <message>
        <source>您配餐计划为</source>
        <translation>Plano alimentar</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>减脂</source>
        <translation>Perda de gordura</translation>
    </message>
    <message>
        <source>健康</source>
        <translation>Saudável</translation>
    </message>
    <message>
        <source>增肌</source>
        <translation>Ganho muscular</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>没有该人员的测试结果，无法计算膳食计划。</source>
        <translation>Esta pessoa não tem resultado de teste; não é possível calcular um plano alimentar.</translation>
    </message>
    <message>
        <source>早餐</source>
        <translation>Café da manhã</translation>
    </message>
    <message>
        <source>中餐</source>
        <translation>Almoço</translation>
    </message>
    <message>
        <source>晚餐</source>
        <translation>Jantar</translation>
    </message>
    <message>
        <source>千卡</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>主食(碳水化合物)</source>
        <translation>Cereais (carboidratos)</translation>
    </message>
    <message>
        <source>水果蔬菜</source>
        <translation>Frutas e verduras</translation>
    </message>
    <message>
        <source>肉蛋奶豆类(蛋白质)</source>
        <translation>Carne, ovos, leite, feijões (proteína)</translation>
    </message>
    <message>
        <source>油脂等其他</source>
        <translation>Óleos e outros</translation>
    </message>
    <message>
        <source>早餐推荐比例</source>
        <translation>Porções do café</translation>
    </message>
    <message>
        <source>中餐推荐比例</source>
        <translation>Porções do almoço</translation>
    </message>
    <message>
        <source>晚餐推荐比例</source>
        <translation>Porções do jantar</translation>
    </message>
    <message>
        <source>克</source>
        <translation>g</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>保存诊断</source>
        <translation>Salvar diagnóstico</translation>
    </message>
    <message>
        <source>默认诊断</source>
        <translation>Diagnóstico padrão</translation>
    </message>
    <message>
        <source>打印膳食指导</source>
        <translation>Imprimir orientação alimentar</translation>
    </message>
    <message>
        <source>食物列表:</source>
        <translation>Alimentos:</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>热量排名</source>
        <translation>Por energia</translation>
    </message>
    <message>
        <source>蛋白质排名</source>
        <translation>Por proteína</translation>
    </message>
    <message>
        <source>钙排名</source>
        <translation>Por cálcio</translation>
    </message>
    <message>
        <source>编辑食物(每100克可食)</source>
        <translation>Alimento (por 100 g da parte comestível)</translation>
    </message>
    <message>
        <source>食物名称:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>食物类别:</source>
        <translation>Categoria:</translation>
    </message>
    <message>
        <source>食物大类:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>食物子类:</source>
        <translation>Subgrupo:</translation>
    </message>
    <message>
        <source>食物热量(kcal):</source>
        <translation>Energia (kcal):</translation>
    </message>
    <message>
        <source>食物脂肪(g):</source>
        <translation>Gordura (g):</translation>
    </message>
    <message>
        <source>食物蛋白质(g):</source>
        <translation>Proteína (g):</translation>
    </message>
    <message>
        <source>食物钙质(mg):</source>
        <translation>Cálcio (mg):</translation>
    </message>
    <message>
        <source>中药性味:</source>
        <translation>Natureza (MTC):</translation>
    </message>
    <message>
        <source>食物禁忌:</source>
        <translation>Evitar:</translation>
    </message>
    <message>
        <source>加入食谱</source>
        <translation>Adicionar ao cardápio</translation>
    </message>
    <message>
        <source>添加食物</source>
        <translation>Novo alimento</translation>
    </message>
    <message>
        <source>编辑食物</source>
        <translation>Editar alimento</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>导入食物</source>
        <translation>Importar alimentos</translation>
    </message>
    <message>
        <source>导出食物</source>
        <translation>Exportar alimentos</translation>
    </message>
    <message>
        <source>删除食物</source>
        <translation>Excluir alimento</translation>
    </message>
    <message>
        <source>星期一</source>
        <translation>Segunda</translation>
    </message>
    <message>
        <source>星期二</source>
        <translation>Terça</translation>
    </message>
    <message>
        <source>星期三</source>
        <translation>Quarta</translation>
    </message>
    <message>
        <source>星期四</source>
        <translation>Quinta</translation>
    </message>
    <message>
        <source>星期五</source>
        <translation>Sexta</translation>
    </message>
    <message>
        <source>星期六</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>星期日</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>零食</source>
        <translation>Lanches</translation>
    </message>
    <message>
        <source>食物名称</source>
        <translation>Alimento</translation>
    </message>
    <message>
        <source>食物重量(g)</source>
        <translation>Peso (g)</translation>
    </message>
    <message>
        <source>食物禁忌</source>
        <translation>Evitar</translation>
    </message>
    <message>
        <source>营养</source>
        <translation>Nutriente</translation>
    </message>
    <message>
        <source>本日营养含量</source>
        <translation>Este dia</translation>
    </message>
    <message>
        <source>每日营养推荐</source>
        <translation>Meta diária</translation>
    </message>
    <message>
        <source>本周营养含量</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>每周营养推荐</source>
        <translation>Meta semanal</translation>
    </message>
    <message>
        <source>热量(kcal)</source>
        <translation>Energia (kcal)</translation>
    </message>
    <message>
        <source>蛋白质(g)</source>
        <translation>Proteína (g)</translation>
    </message>
    <message>
        <source>脂肪(g)</source>
        <translation>Gordura (g)</translation>
    </message>
    <message>
        <source>钙(mg)</source>
        <translation>Cálcio (mg)</translation>
    </message>
    <message>
        <source>清空当日数据</source>
        <translation>Limpar o dia</translation>
    </message>
    <message>
        <source>打印当日食谱</source>
        <translation>Imprimir cardápio do dia</translation>
    </message>
    <message>
        <source>打印每周食谱</source>
        <translation>Imprimir cardápio semanal</translation>
    </message>
    <message>
        <source>存为PDF文件</source>
        <translation>Salvar como PDF</translation>
    </message>
    <message>
        <source>系统已为您设置减脂计划</source>
        <translation>Foi definido para você um plano de perda de gordura</translation>
    </message>
    <message>
        <source>系统已为您设置增肌计划,注意配合增加锻炼</source>
        <translation>Foi definido para você um plano de ganho muscular; aumente também os exercícios</translation>
    </message>
    <message>
        <source>系统已为您设置标准计划</source>
        <translation>Foi definido para você um plano padrão</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1:您全天的推荐热量摄入是%2kcal,蛋白质推荐摄入是%3g,脂肪推荐摄入是%4g,钙推荐摄入是%5mg</source>
        <translation>%1: a sua ingestão diária recomendada é de %2 kcal de energia, %3 g de proteína, %4 g de gordura e %5 mg de cálcio</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>您全天的推荐热量摄入是%1kcal,蛋白质推荐摄入是%2g,</source>
        <translation>A sua ingestão diária recomendada é de %1 kcal de energia, %2 g de proteína,</translation>
    </message>
    <message>
        <source>脂肪推荐摄入是%1g,钙推荐摄入是%2mg</source>
        <translation>%1 g de gordura e %2 mg de cálcio</translation>
    </message>
    <message>
        <source>没有测试数据！</source>
        <translation>Sem dados de teste!</translation>
    </message>
    <message>
        <source>诊断未能保存：</source>
        <translation>Não foi possível salvar o diagnóstico:</translation>
    </message>
    <message>
        <source>食物类别</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>食物大类</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>请填写食物名称!</source>
        <translation>Digite o nome do alimento!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Falha ao salvar</translation>
    </message>
    <message>
        <source>%1保存失败</source>
        <translation>Não foi possível guardar %1</translation>
    </message>
    <message>
        <source>删除失败：</source>
        <translation>Falha ao excluir:</translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>Arquivo CSV</translation>
    </message>
    <message>
        <source>Files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>食物名称,食物类别,食物大类,食物子类,中药性味,食物禁忌,热量,脂肪,蛋白质,钙,备注</source>
        <translation>Alimento,Categoria,Grupo,Subgrupo,Natureza (MTC),Evitar,Energia,Gordura,Proteína,Cálcio,Observação</translation>
    </message>
    <message>
        <source>选择CSV文件</source>
        <translation>Escolha um arquivo CSV</translation>
    </message>
    <message>
        <source>导入数据</source>
        <translation>Importar dados</translation>
    </message>
    <message>
        <source>文件无法打开!</source>
        <translation>Não foi possível abrir o arquivo!</translation>
    </message>
    <message>
        <source>正在导入数据，请等待...</source>
        <translation>Importando, aguarde...</translation>
    </message>
    <message>
        <source>导入失败,没有保存任何食物: %1</source>
        <translation>Falha na importação; nenhum alimento foi salvo: %1</translation>
    </message>
    <message>
        <source>导入数据完成</source>
        <translation>Importação concluída</translation>
    </message>
    <message>
        <source>食物数据导入完成!</source>
        <translation>Importação de alimentos concluída!</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>Arquivo PDF</translation>
    </message>
    <message>
        <source>Files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>文件无法读取: %1</source>
        <translation>Não foi possível ler o arquivo: %1</translation>
    </message>
    <message>
        <source>第%1行: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>诊断已修改,尚未保存。是否保存?</source>
        <translation>O diagnóstico foi alterado e ainda não foi salvo. Salvar?</translation>
    </message>
    <message>
        <source>%1(编号 %2),测试编号 %3</source>
        <translation>%1 (número %2), ID do teste %3</translation>
    </message>
    <message>
        <source>已取消,没有导入任何食物</source>
        <translation>Cancelado; nenhum alimento foi importado</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>正在编辑的食物</source>
        <translation>o alimento em edição</translation>
    </message>
    <message>
        <source>一周食谱</source>
        <translation>o cardápio da semana</translation>
    </message>
    <message>
        <source>重新读取</source>
        <translation>Ler novamente</translation>
    </message>
    <message>
        <source>测试结果无法读取:%1。为免覆盖保存的诊断,现在不能保存诊断;请稍后按“重新读取”。</source>
        <translation>O resultado do teste não pode ser lido: %1. Para não sobrescrever o diagnóstico salvo, o diagnóstico não pode ser salvo agora; pressione "Ler novamente" mais tarde.</translation>
    </message>
    <message>
        <source>食物列表无法读取:%1。请稍后按“重新读取”。</source>
        <translation>A lista de alimentos não pode ser lida: %1. Pressione "Ler novamente" mais tarde.</translation>
    </message>
    <message>
        <source>测试结果无法读取:%1。诊断没有改变。</source>
        <translation>O resultado do teste não pode ser lido: %1. O diagnóstico não foi alterado.</translation>
    </message>
    <message>
        <source>正在编辑的食物已修改,尚未保存。是否保存?</source>
        <translation>O alimento em edição foi alterado e ainda não foi salvo. Salvar?</translation>
    </message>
    <message>
        <source>%1,%2,%3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>导入 %n 种</source>
        <translation>
            <numerusform>%n alimento importado</numerusform>
            <numerusform>%n alimentos importados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已存在 %n 种</source>
        <translation>
            <numerusform>%n alimento já existente</numerusform>
            <numerusform>%n alimentos já existentes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>跳过 %n 行</source>
        <translation>
            <numerusform>%n linha ignorada</numerusform>
            <numerusform>%n linhas ignoradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>另有%n行未列出,见日志</source>
        <translation>
            <numerusform>Mais %n linha não listada, veja o registro</numerusform>
            <numerusform>Mais %n linhas não listadas, veja o registro</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>这一餐已有%n种食物，不能再加入。</source>
        <translation>
            <numerusform>Esta refeição já tem %n alimento; não é possível adicionar mais.</numerusform>
            <numerusform>Esta refeição já tem %n alimentos; não é possível adicionar mais.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>httpRTab1</name>
    <message>
        <source>一键默认配置</source>
        <translation>Chaves padrão</translation>
    </message>
</context>
<context>
    <name>mapping::remotedb</name>
    <message>
        <source>测量人员</source>
        <translation>Pessoas</translation>
    </message>
    <message>
        <source>测量结果</source>
        <translation>Resultados</translation>
    </message>
</context>
<context>
    <name>measurement::MeasurementFlow</name>
    <message>
        <source>报告图片的文件名%1不能用在备份文件夹中</source>
        <translation>O nome de arquivo %1 da imagem do relatório não pode ser usado na pasta de backup</translation>
    </message>
    <message>
        <source>结果%1无法读取,报告图片没有生成</source>
        <translation>O resultado %1 não pôde ser lido; nenhuma imagem de relatório foi gerada</translation>
    </message>
    <message>
        <source>报告图片无法生成</source>
        <translation>A imagem do relatório não pôde ser gerada</translation>
    </message>
    <message>
        <source>报告图片%1无法写入: %2</source>
        <translation>A imagem do relatório %1 não pôde ser gravada: %2</translation>
    </message>
    <message>
        <source>其他原因见日志 log.txt</source>
        <translation>outros motivos no registro log.txt</translation>
    </message>
    <message>
        <source>记录没有完整收到</source>
        <translation>um registro não foi recebido por completo</translation>
    </message>
    <message>
        <source>测试结果保存失败:%1</source>
        <translation>Não foi possível salvar o resultado do teste: %1</translation>
    </message>
    <message>
        <source>文件名不能用在备份文件夹中</source>
        <translation>o nome do arquivo não pode ser usado na pasta de backup</translation>
    </message>
    <message>
        <source>结果无法读取</source>
        <translation>não foi possível ler o resultado</translation>
    </message>
    <message>
        <source>结果%1的报告没有完整读取(%2),报告图片没有生成</source>
        <translation>Não foi possível ler por completo o relatório do resultado %1 (%2); a imagem do relatório não foi gerada</translation>
    </message>
</context>
<context>
    <name>measurement::Station</name>
    <message>
        <source>没有设置备份文件夹,不保存报告图片</source>
        <translation>nenhuma pasta de backup definida, nenhuma imagem de relatório é salva</translation>
    </message>
    <message>
        <source>结果%1无法读取,没有写入远程数据库:%2</source>
        <translation>O resultado %1 não pôde ser lido e não foi gravado no banco de dados remoto: %2</translation>
    </message>
    <message>
        <source>主控测试状态</source>
        <translation>Estado do teste pelo PC</translation>
    </message>
    <message>
        <source>人员信息无法从数据库读出,主控测试没有开始:%1</source>
        <translation>Os dados da pessoa não puderam ser lidos do banco de dados, o teste controlado pelo PC não foi iniciado: %1</translation>
    </message>
    <message>
        <source>最新的测试结果无法读取,它的报告图片没有检查:%1</source>
        <translation>O resultado mais recente não pode ser lido; a sua imagem de relatório não foi verificada: %1</translation>
    </message>
</context>
<context>
    <name>personcsv</name>
    <message>
        <source>单位标识,用户编号,姓名,性别,出生年,身高(cm),手机号, 备注,出生月,出生日</source>
        <translation>ID da unidade,Número,Nome,Sexo,Ano de nasc.,Altura(cm),Telefone, Observação,Mês de nasc.,Dia de nasc.</translation>
    </message>
    <message>
        <source>格式不全</source>
        <translation>campos insuficientes</translation>
    </message>
    <message>
        <source>用户编号%1: %2</source>
        <translation>Número %1: %2</translation>
    </message>
    <message>
        <source>用户编号%1已存在,未改动</source>
        <translation>Número %1 já está registrado, mantido sem alteração</translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>已导出</source>
        <translation>Exportados</translation>
    </message>
    <message>
        <source>已导入</source>
        <translation>Importados</translation>
    </message>
    <message>
        <source>已删除</source>
        <translation>Excluídos</translation>
    </message>
    <message>
        <source>已打印</source>
        <translation>Impressos</translation>
    </message>
    <message>
        <source>已上传</source>
        <translation>Enviados</translation>
    </message>
    <message>
        <source>正在停止,请稍候...</source>
        <translation>Parando, aguarde...</translation>
    </message>
    <message numerus="yes">
        <source>%1:%2 / %n 条</source>
        <translation>
            <numerusform>%1: %2 / %n registro</numerusform>
            <numerusform>%1: %2 / %n registros</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>records</name>
    <message>
        <source>没有测试编号</source>
        <translation>Sem número de teste</translation>
    </message>
    <message>
        <source>没有用户编号</source>
        <translation>Sem número de usuário</translation>
    </message>
    <message>
        <source>出生日期无法读取</source>
        <translation>A data de nascimento não pode ser lida</translation>
    </message>
    <message>
        <source>测试编号“%1”无效</source>
        <translation>Número de teste “%1” inválido</translation>
    </message>
    <message>
        <source>用户编号无效: %1</source>
        <translation>número de pessoa inválido: %1</translation>
    </message>
    <message>
        <source>用户%1: %2</source>
        <translation>Usuário %1: %2</translation>
    </message>
    <message>
        <source>空行</source>
        <translation>Linha vazia</translation>
    </message>
    <message>
        <source>格式不全</source>
        <translation>campos insuficientes</translation>
    </message>
    <message>
        <source>第%1部分</source>
        <translation>parte %1</translation>
    </message>
    <message>
        <source>第%1–%2部分</source>
        <translation>partes %1–%2</translation>
    </message>
    <message>
        <source>(没有送达)</source>
        <translation>(não entregue)</translation>
    </message>
    <message>
        <source>测试编号“%1”晚于今天</source>
        <translation>Número de teste “%1” é posterior a hoje</translation>
    </message>
    <message>
        <source>测试日期“%1”不是存在的日期</source>
        <translation>Data do teste “%1” não é uma data que existe</translation>
    </message>
    <message>
        <source>出生月或出生日不是数字</source>
        <translation>Mês ou dia de nascimento não é um número</translation>
    </message>
    <message>
        <source>出生日期“%1”与出生月、日“%2-%3”不一致</source>
        <translation>Data de nascimento “%1” difere do mês e dia de nascimento “%2-%3”</translation>
    </message>
    <message>
        <source>出生日期不存在</source>
        <translation>A data de nascimento não existe</translation>
    </message>
    <message>
        <source>测试编号%1已存在</source>
        <translation>Número de teste %1 já está gravado</translation>
    </message>
    <message>
        <source>测试编号%1已存在,内容相同</source>
        <translation>Número de teste %1 já está gravado, com os mesmos valores</translation>
    </message>
    <message>
        <source>测试编号%1已存在,文件中的数值不同,未导入</source>
        <translation>Número de teste %1 já está gravado; o arquivo tem outros valores, não importado</translation>
    </message>
    <message>
        <source>%1 的值“%2”超出整数范围</source>
        <translation>o valor "%2" de %1 está fora do intervalo dos números inteiros</translation>
    </message>
    <message>
        <source>%1 的值“%2”不是数字</source>
        <translation>o valor "%2" de %1 não é um número</translation>
    </message>
    <message>
        <source>出生日期%1晚于测试日期%2</source>
        <translation>a data de nascimento %1 é posterior à data do teste %2</translation>
    </message>
    <message>
        <source>%1 含有空字符(NUL)</source>
        <translation>%1 contém um caractere NUL</translation>
    </message>
    <message>
        <source>(结果不明)</source>
        <translation>(resultado desconhecido)</translation>
    </message>
    <message numerus="yes">
        <source>%n 条</source>
        <translation>
            <numerusform>%n resultado</numerusform>
            <numerusform>%n resultados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>各 %n 条</source>
        <translation>
            <numerusform>%n resultado cada</numerusform>
            <numerusform>%n resultados cada</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>records::BatchUpload</name>
    <message>
        <source>结果无法读取: %1</source>
        <translation>Os resultados não puderam ser lidos: %1</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>cancelado</translation>
    </message>
</context>
<context>
    <name>remotedb</name>
    <message>
        <source>远程数据库对应关系(%1)无法读取:%2</source>
        <translation>Não foi possível ler o mapeamento do banco de dados remoto (%1): %2</translation>
    </message>
</context>
<context>
    <name>remotedb::RemoteDatabase</name>
    <message>
        <source>连接远程数据库成功</source>
        <translation>Banco de dados remoto conectado</translation>
    </message>
    <message>
        <source>不连接远程数据库</source>
        <translation>Sem conexão</translation>
    </message>
    <message>
        <source>未知的数据库类型，请重新设置</source>
        <translation>Tipo de banco de dados desconhecido, configure-o novamente</translation>
    </message>
    <message>
        <source>未设置远程数据库</source>
        <translation>Nenhum banco de dados remoto configurado</translation>
    </message>
    <message>
        <source>没有远程数据库连接</source>
        <translation>Sem conexão com o banco de dados remoto</translation>
    </message>
    <message>
        <source>开始上传远程数据库!</source>
        <translation>Enviando ao banco de dados remoto!</translation>
    </message>
    <message>
        <source>数据库中已有该id数据,更新!</source>
        <translation>Este teste já está no banco de dados, atualizando!</translation>
    </message>
    <message>
        <source>数据插入成功!</source>
        <translation>Linha inserida!</translation>
    </message>
    <message>
        <source>上传数据中!</source>
        <translation>Enviando dados!</translation>
    </message>
    <message>
        <source>远程数据库没有改动任何行,结果没有写入!</source>
        <translation>O banco de dados remoto não alterou nenhuma linha: o resultado não foi gravado!</translation>
    </message>
    <message>
        <source>上传远程数据库完成!</source>
        <translation>Envio ao banco de dados remoto concluído!</translation>
    </message>
    <message>
        <source>远程结果表没有指定TestID字段,结果没有写入!</source>
        <translation>O mapeamento de resultados remoto não indica a coluna TestID: o resultado não foi gravado!</translation>
    </message>
    <message>
        <source>重新连接远程数据库...</source>
        <translation>Reconectando ao banco de dados remoto...</translation>
    </message>
    <message>
        <source>重连成功</source>
        <translation>Reconectado</translation>
    </message>
    <message>
        <source>远程数据库查询人员</source>
        <translation>Pesquisando no banco de dados remoto</translation>
    </message>
    <message>
        <source>重连失败,%1</source>
        <translation>Falha ao reconectar: %1</translation>
    </message>
    <message>
        <source>连接后台数据库中......</source>
        <translation>Conectando ao banco de dados do servidor...</translation>
    </message>
    <message>
        <source>数据库IP地址</source>
        <translation>Endereço IP do banco de dados</translation>
    </message>
    <message>
        <source>数据库名称</source>
        <translation>Nome do banco de dados</translation>
    </message>
    <message>
        <source>数据库用户名</source>
        <translation>Usuário do banco de dados</translation>
    </message>
    <message>
        <source>数据库密码</source>
        <translation>Senha do banco de dados</translation>
    </message>
    <message>
        <source>远程数据库插入错误,结果没有写入: %1</source>
        <translation>Falha ao inserir no banco de dados remoto, o resultado não foi gravado: %1</translation>
    </message>
    <message>
        <source>远程数据库更新错误,结果没有写入: %1</source>
        <translation>Falha ao atualizar o banco de dados remoto, o resultado não foi gravado: %1</translation>
    </message>
    <message>
        <source>远程数据库提交失败,结果没有写入: %1</source>
        <translation>O banco de dados remoto não confirmou, o resultado não foi gravado: %1</translation>
    </message>
    <message>
        <source>没有远程数据库连接,结果没有写入</source>
        <translation>Sem conexão com o banco de dados remoto: o resultado não foi gravado</translation>
    </message>
    <message>
        <source>远程数据库无法连接,结果没有写入: %1</source>
        <translation>O banco de dados remoto não pode ser alcançado, o resultado não foi gravado: %1</translation>
    </message>
    <message>
        <source>无结果表,数据库模式不上传</source>
        <translation>Sem tabela de resultados: nada gravado no banco de dados</translation>
    </message>
    <message>
        <source>无结果表,不上传</source>
        <translation>Sem tabela de resultados: não enviado</translation>
    </message>
    <message>
        <source>重连失败,结果没有写入远程数据库: %1</source>
        <translation>A reconexão falhou, o resultado não foi gravado no banco de dados remoto: %1</translation>
    </message>
    <message>
        <source>上传远程数据库失败: %1</source>
        <translation>Falha no envio ao banco de dados remoto: %1</translation>
    </message>
    <message>
        <source>连接远程数据库失败: %1</source>
        <translation>Falha ao conectar o banco de dados remoto: %1</translation>
    </message>
    <message>
        <source>远程数据库无法连接: %1</source>
        <translation>O banco de dados remoto não pode ser alcançado: %1</translation>
    </message>
    <message>
        <source>测试编号为%1的不完整的行可能留在远程数据库中,无法删除: %2</source>
        <translation>Uma linha incompleta do código de teste %1 pode ter ficado no banco de dados remoto e não pôde ser apagada: %2</translation>
    </message>
    <message>
        <source>远程数据库在回答之前断开了连接,不知道结果是否已写入: %1</source>
        <translation>A conexão com o banco de dados remoto terminou antes da resposta: não se sabe se o resultado foi gravado: %1</translation>
    </message>
    <message numerus="yes">
        <source>数据库服务器%n秒内没有应答</source>
        <translation>
            <numerusform>O servidor do banco de dados não respondeu em %n segundo</numerusform>
            <numerusform>O servidor do banco de dados não respondeu em %n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>remotehttp</name>
    <message>
        <source>测量体成分结果</source>
        <translation>Resultados de composição corporal</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>报告没有完整读取(%1),没有打印、保存或发送。请稍后再试。</source>
        <translation>Não foi possível ler o relatório por completo (%1); ele não foi impresso, salvo nem enviado. Tente novamente daqui a pouco.</translation>
    </message>
    <message>
        <source>诊断太长，纸上只印得下其中一部分，其余以“…”截去。</source>
        <translation>O diagnóstico é longo demais para o seu espaço: o papel mostra só uma parte dele, cortada com “…”.</translation>
    </message>
    <message>
        <source>以下报告的诊断太长，纸上只印得下其中一部分，其余以“…”截去（共 %1 份）：</source>
        <translation>O diagnóstico destes relatórios é longo demais para o seu espaço: o papel mostra só uma parte dele, cortada com “…” (%1 ao todo):</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Diagnóstico</translation>
    </message>
</context>
<context>
    <name>reportdlg</name>
    <message>
        <source>体成分分析报告</source>
        <translation>Relatório de composição corporal</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>存为jpeg图片</source>
        <translation>Salvar como JPEG</translation>
    </message>
    <message>
        <source>存为PDF文件</source>
        <translation>Salvar como PDF</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>保存诊断</source>
        <translation>Salvar diagnóstico</translation>
    </message>
    <message>
        <source>医师姓名</source>
        <translation>Médico</translation>
    </message>
    <message>
        <source>默认诊断</source>
        <translation>Diagnóstico padrão</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Falha ao salvar</translation>
    </message>
    <message>
        <source>文件未能保存：</source>
        <translation>Não foi possível salvar o arquivo:</translation>
    </message>
    <message>
        <source>JPEG file</source>
        <translation>Arquivo JPEG</translation>
    </message>
    <message>
        <source>Files (*.jpg)</source>
        <translation>Arquivos JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>保存完毕</source>
        <translation>Salvo</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>Arquivo PDF</translation>
    </message>
    <message>
        <source>Files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>打印机无法开始打印。</source>
        <translation>A impressora não conseguiu iniciar a impressão.</translation>
    </message>
    <message>
        <source>打印未能完成。</source>
        <translation>Não foi possível concluir a impressão.</translation>
    </message>
    <message>
        <source>诊断未能保存：</source>
        <translation>Não foi possível salvar o diagnóstico:</translation>
    </message>
    <message>
        <source>打印测试页</source>
        <translation>Imprimir página de teste</translation>
    </message>
    <message>
        <source>使用专业报告纸</source>
        <translation>Folha de relatório pré-impressa</translation>
    </message>
    <message>
        <source>“%1”在此版本中尚不可用。</source>
        <translation>“%1” não está disponível nesta versão.</translation>
    </message>
    <message>
        <source>诊断或医师姓名已修改,尚未保存。是否保存?</source>
        <translation>O diagnóstico ou o nome do médico foi alterado e ainda não foi salvo. Salvar?</translation>
    </message>
    <message>
        <source>重新读取</source>
        <translation>Ler novamente</translation>
    </message>
    <message>
        <source>诊断和医师姓名无法读取:%1。为免覆盖保存的诊断,现在不能保存;请稍后按“重新读取”。</source>
        <translation>Não foi possível ler o diagnóstico e o médico: %1. Para não sobrescrever o diagnóstico salvo, nada pode ser salvo agora; pressione "Ler novamente" daqui a pouco.</translation>
    </message>
    <message>
        <source>报告无法从数据库读出:%1。报告上不显示保存的数值;请稍后按“重新读取”。</source>
        <translation>Não foi possível ler o relatório do banco de dados: %1. Nenhum valor salvo é mostrado nele; pressione "Ler novamente" daqui a pouco.</translation>
    </message>
</context>
<context>
    <name>resultdlg</name>
    <message>
        <source>体重</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>总水分</source>
        <translation>Água total</translation>
    </message>
    <message>
        <source>脂肪</source>
        <translation>Gordura</translation>
    </message>
    <message>
        <source>蛋白质</source>
        <translation>Proteína</translation>
    </message>
    <message>
        <source>肌肉</source>
        <translation>Músculo</translation>
    </message>
    <message>
        <source>骨质</source>
        <translation>Osso</translation>
    </message>
    <message>
        <source>骨骼肌</source>
        <translation>Músculo esquelético</translation>
    </message>
    <message>
        <source>体质指数(BMI)</source>
        <translation>Índice de massa corporal(IMC)</translation>
    </message>
    <message>
        <source>体质指数</source>
        <translation>Índice de massa corporal</translation>
    </message>
    <message>
        <source>体脂率</source>
        <translation>Taxa de gordura corporal</translation>
    </message>
    <message>
        <source>内脏脂肪指数</source>
        <translation>Índice de gordura visceral</translation>
    </message>
    <message>
        <source>基础代谢</source>
        <translation>Taxa metabólica basal (TMB)</translation>
    </message>
    <message>
        <source>基础代谢率</source>
        <translation>Taxa metabólica basal</translation>
    </message>
    <message>
        <source>水肿系数</source>
        <translation>Índice de edema</translation>
    </message>
    <message>
        <source>腰臀比</source>
        <translation>Relação cintura-quadril</translation>
    </message>
    <message>
        <source>身体年龄</source>
        <translation>Idade corporal</translation>
    </message>
    <message>
        <source>体型判定</source>
        <translation>Tipo corporal</translation>
    </message>
    <message>
        <source>健康评分</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>节段成分</source>
        <translation>Composição segmentar</translation>
    </message>
    <message>
        <source>节段水分</source>
        <translation>Água segmentar</translation>
    </message>
    <message>
        <source>单位编号</source>
        <translation>Número da unidade</translation>
    </message>
    <message>
        <source>测试编号</source>
        <translation>ID do teste</translation>
    </message>
    <message>
        <source>用户编号</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>出生年</source>
        <translation>Ano de nasc.</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>测量结果列表</source>
        <translation>Resultados das medições</translation>
    </message>
    <message>
        <source>全部测试数据列表(可通过右侧的下拉选择框筛选需要显示的项目)</source>
        <translation>Todos os resultados (escolha os itens a mostrar na lista suspensa à direita)</translation>
    </message>
    <message>
        <source>请输入姓名或编号查询</source>
        <translation>Pesquisar por nome ou número</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>筛选</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>批量上传</source>
        <translation>Envio em lote</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>Exportar dados</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>测试序号</source>
        <translation>ID do teste</translation>
    </message>
    <message>
        <source>出生年份</source>
        <translation>Ano de nascimento</translation>
    </message>
    <message>
        <source>查看报告</source>
        <translation>Ver relatório</translation>
    </message>
    <message>
        <source>批量打印</source>
        <translation>Impressão em lote</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>测试年份与当前年份不同</source>
        <translation>O ano do teste difere do ano atual</translation>
    </message>
    <message>
        <source>是否按当前年份显示年龄?</source>
        <translation>Mostrar a idade com base no ano atual?</translation>
    </message>
    <message>
        <source>删除数据</source>
        <translation>Excluir dados</translation>
    </message>
    <message>
        <source>删除失败: %1</source>
        <translation>Falha ao excluir: %1</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>没有选择记录！</source>
        <translation>Nenhum registro selecionado!</translation>
    </message>
    <message>
        <source>你确定删除所选记录吗？</source>
        <translation>Excluir os registros selecionados?</translation>
    </message>
    <message>
        <source>正在删除数据，请等待...</source>
        <translation>Excluindo, aguarde...</translation>
    </message>
    <message>
        <source>没有选择记录，全部导出！</source>
        <translation>Nenhum registro selecionado; todos os resultados serão exportados!</translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>Arquivo CSV</translation>
    </message>
    <message>
        <source>Files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>文件无法打开!</source>
        <translation>Não foi possível abrir o arquivo!</translation>
    </message>
    <message>
        <source>正在导出数据，请等待...</source>
        <translation>Exportando, aguarde...</translation>
    </message>
    <message>
        <source>导出失败: %1</source>
        <translation>Falha na exportação: %1</translation>
    </message>
    <message>
        <source>导出数据成功</source>
        <translation>Exportação concluída</translation>
    </message>
    <message>
        <source>信息已保存在%1!</source>
        <translation>Salvo em %1!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>导入数据</source>
        <translation>Importar dados</translation>
    </message>
    <message>
        <source>正在导入数据，请等待...</source>
        <translation>Importando, aguarde...</translation>
    </message>
    <message>
        <source>导入失败,没有保存任何数据: %1</source>
        <translation>Falha na importação; nada foi salvo: %1</translation>
    </message>
    <message>
        <source>导入数据成功</source>
        <translation>Importação concluída com sucesso</translation>
    </message>
    <message>
        <source>信息已导入成功</source>
        <translation>Os dados foram importados com sucesso</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>打印未能完成。</source>
        <translation>Não foi possível concluir a impressão.</translation>
    </message>
    <message>
        <source>没有所选数据!</source>
        <translation>Nenhum dado selecionado!</translation>
    </message>
    <message>
        <source>打印机无法开始打印。</source>
        <translation>A impressora não conseguiu iniciar a impressão.</translation>
    </message>
    <message>
        <source>正在打印，请等待...</source>
        <translation>Imprimindo, aguarde...</translation>
    </message>
    <message>
        <source>上传数据</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>批量数据上传失败:%1</source>
        <translation>Falha no envio em lote: %1</translation>
    </message>
    <message>
        <source>上传地址</source>
        <translation>Endereço de envio</translation>
    </message>
    <message>
        <source>没有数据上传地址</source>
        <translation>Nenhum endereço de envio definido</translation>
    </message>
    <message>
        <source>批量数据上传成功</source>
        <translation>Envio em lote concluído</translation>
    </message>
    <message>
        <source>测试编号,仪器型号,单位标识,用户编号,姓名,性别,出生日期,身高(cm),测试日期,脂肪(kg),骨质(kg),蛋白质(kg),总水分(kg),细胞内液(kg),细胞外液(kg),肌肉(kg),去脂体重(kg),体重(kg),目标体重(kg),体重控制(kg),脂肪控制量(kg),肌肉控制量(kg),体脂百分比(%),骨骼肌(kg),BMI,腰臀比,基础代谢(kcal),全身水肿系数,内脏脂肪指数%,身体年龄,健康评分,体型,脂肪肝风险度%,躯干脂肪(kg),左上肢脂肪(kg),右上肢脂肪(kg),左下肢脂肪(kg),右下肢脂肪(kg),躯干肌肉(kg),左上肢肌肉(kg),右上肢肌肉(kg),左下肢肌肉(kg),右下肢肌肉(kg),躯干骨质(kg),左上肢骨质(kg),右上肢骨质(kg),左下肢骨质(kg),右下肢骨质(kg),躯干去脂体重(kg),左上肢去脂体重(kg),右上肢去脂体重(kg),左下肢去脂体重(kg),右下肢去脂体重(kg),躯干水分(kg),左上肢水分(kg),右上肢水分(kg),左下肢水分(kg),右下肢水分(kg),躯干内水(kg),左上肢内水(kg),右上肢内水(kg),左下肢内水(kg),右下肢内水(kg),躯干外水(kg),左上肢外水(kg),右上肢外水(kg),左下肢外水(kg),右下肢外水(kg),躯干水肿系数,左上肢水肿系数,右上肢水肿系数,左下肢水肿系数,右下肢水肿系数,RA5,LA5,TR5,LL5,RL5,RA50,LA50,TR50,LL50,RL50,RA100,LA100,TR100,LL100,RL100,RA250,LA250,TR250,LL250,RL250,RA500,LA500,TR500,LL500,RL500,T5KCH1,T5KCH2,T5KCH3,T5KCH4,T5KCH5,T5KCH6,T50KCH1,T50KCH2,T50KCH3,T50KCH4,T50KCH5,T50KCH6,T100KCH1,T100KCH2,T100KCH3,T100KCH4,T100KCH5,T100KCH6,T250KCH1,T250KCH2,T250KCH3,T250KCH4,T250KCH5,T250KCH6,T500KCH1,T500KCH2,T500KCH3,T500KCH4,T500KCH5,T500KCH6,四肢骨骼肌指数(ASMI),多余水分OH,干体重DW,主治医生姓名,体重上限(kg),体重下限(kg),总水分上限(kg),总水分下限(kg),细胞内液上限(kg),细胞内液下限(kg),细胞外液上限(kg),细胞外液下限(kg),水肿系数上限,水肿系数下限,蛋白质上限(kg),蛋白质下限(kg),骨质上限(kg),骨质下限(kg),脂肪上限(kg),脂肪下限(kg),体脂百分比上限(%),体脂百分比下限(%),肌肉上限(kg),肌肉下限(kg),骨骼肌上限(kg),骨骼肌下限(kg),BMI上限,BMI下限,腰臀比上限,腰臀比下限,诊断,皮下脂肪(kg),出生月,出生日</source>
        <translation>ID do teste,Modelo do aparelho,ID da unidade,Número do usuário,Nome,Sexo,Data de nascimento,Altura(cm),Data do teste,Gordura(kg),Osso(kg),Proteína(kg),Água total(kg),ICW(kg),ECW(kg),Músculo(kg),Massa magra(kg),Peso(kg),Peso ideal(kg),Controle de peso(kg),Controle de gordura(kg),Controle muscular(kg),Gordura corporal(%),Músculo esquelético(kg),IMC,Relação cintura-quadril,TMB(kcal),Índice de edema,Índice de gordura visceral%,Idade corporal,Pontuação de saúde,Tipo corporal,Risco de fígado gorduroso%,Gordura do tronco(kg),Gordura do braço esquerdo(kg),Gordura do braço direito(kg),Gordura da perna esquerda(kg),Gordura da perna direita(kg),Músculo do tronco(kg),Músculo do braço esquerdo(kg),Músculo do braço direito(kg),Músculo da perna esquerda(kg),Músculo da perna direita(kg),Osso do tronco(kg),Osso do braço esquerdo(kg),Osso do braço direito(kg),Osso da perna esquerda(kg),Osso da perna direita(kg),Massa magra do tronco(kg),Massa magra do braço esquerdo(kg),Massa magra do braço direito(kg),Massa magra da perna esquerda(kg),Massa magra da perna direita(kg),Água do tronco(kg),Água do braço esquerdo(kg),Água do braço direito(kg),Água da perna esquerda(kg),Água da perna direita(kg),ICW do tronco(kg),ICW do braço esquerdo(kg),ICW do braço direito(kg),ICW da perna esquerda(kg),ICW da perna direita(kg),ECW do tronco(kg),ECW do braço esquerdo(kg),ECW do braço direito(kg),ECW da perna esquerda(kg),ECW da perna direita(kg),Edema do tronco,Edema do braço esquerdo,Edema do braço direito,Edema da perna esquerda,Edema da perna direita,RA5,LA5,TR5,LL5,RL5,RA50,LA50,TR50,LL50,RL50,RA100,LA100,TR100,LL100,RL100,RA250,LA250,TR250,LL250,RL250,RA500,LA500,TR500,LL500,RL500,T5KCH1,T5KCH2,T5KCH3,T5KCH4,T5KCH5,T5KCH6,T50KCH1,T50KCH2,T50KCH3,T50KCH4,T50KCH5,T50KCH6,T100KCH1,T100KCH2,T100KCH3,T100KCH4,T100KCH5,T100KCH6,T250KCH1,T250KCH2,T250KCH3,T250KCH4,T250KCH5,T250KCH6,T500KCH1,T500KCH2,T500KCH3,T500KCH4,T500KCH5,T500KCH6,ASMI,Excesso de água OH,Peso seco DW,Médico,Peso máx(kg),Peso mín(kg),Água total máx(kg),Água total mín(kg),ICW máx(kg),ICW mín(kg),ECW máx(kg),ECW mín(kg),Índice de edema máx,Índice de edema mín,Proteína máx(kg),Proteína mín(kg),Osso máx(kg),Osso mín(kg),Gordura máx(kg),Gordura mín(kg),Gordura corporal máx(%),Gordura corporal mín(%),Músculo máx(kg),Músculo mín(kg),Músculo esquelético máx(kg),Músculo esquelético mín(kg),IMC máx,IMC mín,Relação cintura-quadril máx,Relação cintura-quadril mín,Diagnóstico,Gordura subcutânea(kg),Mês de nascimento,Dia de nascimento</translation>
    </message>
    <message>
        <source>第%1行: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>正在上传数据，请等待...</source>
        <translation>Enviando dados, aguarde...</translation>
    </message>
    <message>
        <source>批量上传已取消。</source>
        <translation>O envio em lote foi cancelado.</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Ordenação</translation>
    </message>
    <message>
        <source>正在排序,请等待...</source>
        <translation>Ordenando, aguarde...</translation>
    </message>
    <message>
        <source>测量结果列表未能读出:%1。请稍后按“返回”重新读取。</source>
        <translation>A lista de resultados não pôde ser lida: %1. Pressione "Voltar" mais tarde para lê-la novamente.</translation>
    </message>
    <message>
        <source>排序未能完成:%1。列表保持原来的顺序。</source>
        <translation>A ordenação não pôde ser concluída: %1. A lista mantém a sua ordem.</translation>
    </message>
    <message>
        <source>所选记录中有的还没有从数据库读出(数据库正被其他程序使用),没有删除任何记录。请稍后再试。</source>
        <translation>Alguns dos registros selecionados ainda não foram lidos do banco de dados (outro programa o está usando). Nada foi excluído. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>已取消,没有导出任何数据</source>
        <translation>Cancelado; nada foi exportado</translation>
    </message>
    <message>
        <source>已取消,没有写出文件</source>
        <translation>Cancelado: nenhum arquivo foi gravado</translation>
    </message>
    <message>
        <source>批量数据上传结果不明:%1</source>
        <translation>Resultado do envio em lote desconhecido: %1</translation>
    </message>
    <message numerus="yes">
        <source>已取消,已删除 %n 条</source>
        <translation>
            <numerusform>Cancelado; %n linha excluída</numerusform>
            <numerusform>Cancelado; %n linhas excluídas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已删除 %n 条记录</source>
        <translation>
            <numerusform>%n registro excluído</numerusform>
            <numerusform>%n registros excluídos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>另有%n行未列出,见日志</source>
        <translation>
            <numerusform>Mais %n linha não listada, veja o registro</numerusform>
            <numerusform>Mais %n linhas não listadas, veja o registro</numerusform>
        </translation>
    </message>
    <message>
        <source>%1,%2,%3,%4</source>
        <translation>%1, %2, %3, %4</translation>
    </message>
    <message numerus="yes">
        <source>读取 %n 行</source>
        <translation>
            <numerusform>%n linha lida</numerusform>
            <numerusform>%n linhas lidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>导入 %n 条</source>
        <translation>
            <numerusform>%n resultado importado</numerusform>
            <numerusform>%n resultados importados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已存在 %n 条</source>
        <translation>
            <numerusform>%n resultado já existente</numerusform>
            <numerusform>%n resultados já existentes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>跳过 %n 行</source>
        <translation>
            <numerusform>%n linha ignorada</numerusform>
            <numerusform>%n linhas ignoradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已取消,已导入 %n 条</source>
        <translation>
            <numerusform>Cancelado; %n linha importada</numerusform>
            <numerusform>Cancelado; %n linhas importadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已取消,已打印 %n 页</source>
        <translation>
            <numerusform>Cancelado: %n página impressa</numerusform>
            <numerusform>Cancelado: %n páginas impressas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已送达 %n 条,分部分发送:%1</source>
        <translation>
            <numerusform>%n resultado entregue, enviado em partes: %1</numerusform>
            <numerusform>%n resultados entregues, enviados em partes: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>结果不明 %n 条:已发出,但没有等到服务器的回答,不知道它是否收到了。</source>
        <translation>
            <numerusform>%n resultado com resultado desconhecido: foi enviado, mas a resposta do servidor não veio; não se sabe se o recebeu.</numerusform>
            <numerusform>%n resultados com resultado desconhecido: foram enviados, mas a resposta do servidor não veio; não se sabe se os recebeu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>没有送达 %n 条,请重新选择后再上传。</source>
        <translation>
            <numerusform>%n resultado não foi entregue; selecione-o de novo e envie.</numerusform>
            <numerusform>%n resultados não foram entregues; selecione-os de novo e envie.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个测试编号没有保存的结果,没有发送。</source>
        <translation>
            <numerusform>%n código de teste selecionado não tem resultado salvo; nada foi enviado para ele.</numerusform>
            <numerusform>%n códigos de teste selecionados não têm resultado salvo; nada foi enviado para eles.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <source>凭据存储</source>
        <translation>Armazenamento de credenciais</translation>
    </message>
    <message>
        <source>系统的凭据存储无法访问:远程数据库和FTP服务器的密码没有读取,本次运行使用设置表中的默认值。请检查系统的密钥环(凭据管理器)后重新启动软件。</source>
        <translation>O armazenamento de credenciais do sistema não está acessível: as senhas do banco de dados remoto e do servidor FTP não foram lidas, e esta execução usa os valores padrão das tabelas de configuração. Verifique o chaveiro (gerenciador de credenciais) do sistema e inicie o programa novamente.</translation>
    </message>
    <message>
        <source>本地数据库 %1 不能写入(%2)。
测量结果、人员和设置的修改都不会保存。请检查数据库文件和软件所在文件夹是否只读,然后重新启动软件。</source>
        <translation>O banco de dados local %1 não pode ser gravado (%2).
Resultados, pessoas e configurações alteradas não serão salvos. Verifique se o arquivo do banco de dados ou a pasta do programa está somente leitura e inicie o programa novamente.</translation>
    </message>
    <message>
        <source>无法保存</source>
        <translation>Não é possível salvar</translation>
    </message>
    <message>
        <source>本地数据库 %1 正被其他程序占用,软件等待后仍无法读取,无法启动。
请关闭正在使用这个文件的程序(例如数据库工具或另一个正在运行的本软件),然后重新启动软件。</source>
        <translation>O banco de dados local %1 está em uso por outro programa e continuou ilegível após a espera, por isso o programa não pode iniciar.
Feche o programa que está usando este arquivo (uma ferramenta de banco de dados ou outra cópia deste programa em execução) e inicie o programa novamente.</translation>
    </message>
    <message>
        <source>本地数据库文件 %1 已损坏:缺少 %2。软件没有改动这个文件,无法启动。
请用最近的备份(备份文件夹中以 quenmoraxdb 开头、带日期时间的 .db 文件)替换 %1,然后重新启动软件。</source>
        <translation>O arquivo do banco de dados local %1 está danificado, faltam: %2. O programa não alterou este arquivo e não pode iniciar.
Substitua %1 pelo backup mais recente (o arquivo .db da pasta de backup cujo nome começa com quenmoraxdb seguido de data e hora) e inicie o programa novamente.</translation>
    </message>
    <message>
        <source>数据库被占用</source>
        <translation>Banco de dados em uso</translation>
    </message>
    <message>
        <source>本地数据库 %1 正被其他程序占用,软件等待后仍不能写入(%2)。
在它释放之前,测量结果、人员和设置的修改无法保存;释放之后会照常保存。如果这个提示反复出现,请关闭正在使用这个文件的程序。</source>
        <translation>O banco de dados local %1 está em uso por outro programa e continuou sem poder ser gravado após a espera (%2).
Até ele ser liberado, resultados, pessoas e configurações alteradas não podem ser salvos; depois de liberado, são salvos normalmente. Se esta mensagem continuar aparecendo, feche o programa que está usando este arquivo.</translation>
    </message>
    <message>
        <source>本地数据库 %1 不存在,需要新建,但它所在的文件夹 %2 是只读的,无法新建,软件无法启动。
请让这个文件夹可以写入,或者放入原来的数据库文件(或最近的备份),然后重新启动软件。</source>
        <translation>O banco de dados local %1 não existe e precisa ser criado, mas a pasta %2 é somente leitura; não é possível criá-lo e o programa não pode iniciar.
Torne a pasta gravável ou coloque nela o arquivo de banco de dados original (ou o backup mais recente) e inicie o programa novamente.</translation>
    </message>
    <message>
        <source>本地数据库文件 %1 是空的,需要在其中新建数据库,但它所在的文件夹 %2 是只读的,无法写入,软件无法启动。
请让这个文件夹可以写入,或者用原来的数据库文件(或最近的备份)替换它,然后重新启动软件。</source>
        <translation>O arquivo do banco de dados local %1 está vazio e um banco de dados precisa ser criado nele, mas a pasta %2 é somente leitura; nada pode ser gravado e o programa não pode iniciar.
Torne a pasta gravável ou substitua o arquivo pelo banco de dados original (ou pelo backup mais recente) e inicie o programa novamente.</translation>
    </message>
    <message>
        <source>本地数据库文件 %1 是空的,需要在其中新建数据库,但这个文件是只读的,软件无法启动。
请取消这个文件的只读属性,或者用原来的数据库文件(或最近的备份)替换它,然后重新启动软件。</source>
        <translation>O arquivo do banco de dados local %1 está vazio e um banco de dados precisa ser criado nele, mas o arquivo é somente leitura; o programa não pode iniciar.
Remova o atributo somente leitura do arquivo ou substitua-o pelo banco de dados original (ou pelo backup mais recente) e inicie o programa novamente.</translation>
    </message>
    <message>
        <source>日志文件 %1 不能写入(%2),日志可能不完整。</source>
        <translation>O arquivo de registro %1 não pode ser gravado (%2); o registro pode estar incompleto.</translation>
    </message>
    <message numerus="yes">
        <source>软件正在结束:还有 %n 条结果正在发送到远程数据库或服务器,最多再等 %1 秒。
没有发送完的结果仍保存在本机,可以以后再发送。</source>
        <translation>
            <numerusform>O programa está encerrando: %n resultado ainda está sendo enviado ao banco de dados remoto ou aos servidores; aguardando no máximo mais %1 s.
Os resultados não enviados continuam salvos neste computador e podem ser enviados depois.</numerusform>
            <numerusform>O programa está encerrando: %n resultados ainda estão sendo enviados ao banco de dados remoto ou aos servidores; aguardando no máximo mais %1 s.
Os resultados não enviados continuam salvos neste computador e podem ser enviados depois.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>storage</name>
    <message>
        <source>本地数据库文件 quenmoraxdb.db 已损坏(%1)。
为保护已保存的数据,本次运行不再向数据库写入任何内容:新的测量结果和修改都不会保存。
请关闭软件,用最近的备份(备份文件夹中以 quenmoraxdb 开头、带日期时间的 .db 文件)替换 quenmoraxdb.db,然后重新启动软件。</source>
        <translation>O arquivo do banco de dados local quenmoraxdb.db está danificado (%1).
Para proteger os dados já salvos, nada mais será gravado nele nesta execução: novos resultados e alterações não serão salvos.
Feche o programa, substitua quenmoraxdb.db pelo backup mais recente (o arquivo .db da pasta de backup cujo nome começa com quenmoraxdb seguido de data e hora) e inicie o programa novamente.</translation>
    </message>
    <message>
        <source>数据库文件或其所在文件夹是只读的</source>
        <translation>o arquivo do banco de dados ou a pasta dele é somente leitura</translation>
    </message>
    <message>
        <source>数据库正被其他程序使用,请稍后再试</source>
        <translation>o banco de dados está em uso por outro programa; tente novamente daqui a pouco</translation>
    </message>
    <message>
        <source>磁盘已满</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>数据库文件已损坏</source>
        <translation>o arquivo do banco de dados está danificado</translation>
    </message>
    <message>
        <source>已有相同编号的记录</source>
        <translation>já existe um registro com o mesmo número</translation>
    </message>
    <message>
        <source>数据库文件无法读写</source>
        <translation>o arquivo do banco de dados não pode ser lido nem gravado</translation>
    </message>
    <message>
        <source>原因不明</source>
        <translation>motivo desconhecido</translation>
    </message>
    <message>
        <source>数据库报告:%1</source>
        <translation>o banco de dados informa: %1</translation>
    </message>
    <message>
        <source>本地数据库正被其他程序占用,正在等待它释放(已等待 %1 秒,最多等待 %2 秒)……</source>
        <translation>Outro programa está usando o banco de dados local; aguardando a liberação (aguardou %1 s de no máximo %2 s)…</translation>
    </message>
    <message>
        <source>设置无法读取:%1。软件使用默认设置;请关闭占用数据库的程序后重新启动软件。</source>
        <translation>Não foi possível ler as configurações: %1. O programa usa as configurações padrão; feche o programa que está usando o banco de dados e inicie o programa novamente.</translation>
    </message>
    <message>
        <source>等待数据库…</source>
        <translation>Aguardando o banco de dados…</translation>
    </message>
    <message>
        <source>本地数据库正被其他程序占用,这一行还没有读出,数据库空闲后自动显示</source>
        <translation>Outro programa está usando o banco de dados local: esta linha ainda não foi lida e aparecerá quando o banco de dados estiver livre</translation>
    </message>
    <message>
        <source>要保存的记录在数据库中不存在</source>
        <translation>O registro a salvar não está no banco de dados</translation>
    </message>
</context>
<context>
    <name>storage::foodcsv</name>
    <message>
        <source>空行</source>
        <translation>Linha vazia</translation>
    </message>
    <message>
        <source>格式不全</source>
        <translation>campos insuficientes</translation>
    </message>
    <message>
        <source>没有食物名称</source>
        <translation>sem nome de alimento</translation>
    </message>
    <message>
        <source>营养成分不是数字</source>
        <translation>um valor nutricional não é um número</translation>
    </message>
</context>
<context>
    <name>tabdlg</name>
    <message>
        <source>报告纸打印模块调整</source>
        <translation>Ajuste de impressão da folha do relatório</translation>
    </message>
    <message>
        <source>M1军人版</source>
        <translation>M1 militar</translation>
    </message>
    <message>
        <source>K4军人版</source>
        <translation>K4 militar</translation>
    </message>
</context>
<context>
    <name>testBCADlg</name>
    <message>
        <source>此部分数据无法解析</source>
        <translation>Esta parte não pôde ser lida</translation>
    </message>
    <message>
        <source>体成分仪正常待机</source>
        <translation>Instrumento pronto</translation>
    </message>
    <message>
        <source>正在测试中</source>
        <translation>Teste em curso</translation>
    </message>
    <message>
        <source>体重已得到</source>
        <translation>Peso medido</translation>
    </message>
    <message>
        <source>体重测量出错</source>
        <translation>Erro na medição do peso</translation>
    </message>
    <message>
        <source>测试完毕,有新数据</source>
        <translation>Teste concluído; dados novos</translation>
    </message>
    <message>
        <source>测量出错</source>
        <translation>Erro na medição</translation>
    </message>
    <message>
        <source>Inquring</source>
        <translation>Consultando</translation>
    </message>
    <message>
        <source>查询完成,没有新数据</source>
        <translation>Consulta concluída; sem dados novos</translation>
    </message>
    <message>
        <source>体成分仪查询完成</source>
        <translation>Consulta ao instrumento concluída</translation>
    </message>
    <message>
        <source>体成分仪查询出错</source>
        <translation>Falha na consulta ao instrumento</translation>
    </message>
    <message>
        <source>体成分仪已进入主控模式</source>
        <translation>O instrumento está no modo de controle pelo PC</translation>
    </message>
    <message>
        <source>收到个人信息</source>
        <translation>Dados pessoais recebidos</translation>
    </message>
    <message>
        <source>开始测试</source>
        <translation>Iniciar teste</translation>
    </message>
    <message>
        <source>收到软件版本</source>
        <translation>Versão do software recebida</translation>
    </message>
    <message>
        <source>收到硬件版本</source>
        <translation>Versão do hardware recebida</translation>
    </message>
    <message>
        <source>主控已取消</source>
        <translation>Controle pelo PC encerrado</translation>
    </message>
    <message>
        <source>查询下一条记录</source>
        <translation>Consultar próximo registro</translation>
    </message>
    <message>
        <source>个人信息数据: </source>
        <translation>Dados pessoais: </translation>
    </message>
    <message>
        <source>全身成分数据: </source>
        <translation>Dados do corpo inteiro: </translation>
    </message>
    <message>
        <source>节段数据: </source>
        <translation>Dados segmentares: </translation>
    </message>
    <message>
        <source>阻抗数据: </source>
        <translation>Dados de impedância: </translation>
    </message>
    <message>
        <source>成分仪拒绝传输数据</source>
        <translation>O instrumento recusou a transferência</translation>
    </message>
    <message>
        <source>收到批量数据！！！</source>
        <translation>Dados em lote recebidos!</translation>
    </message>
    <message>
        <source>体成分仪空闲,型号:</source>
        <translation>Instrumento pronto, modelo:</translation>
    </message>
    <message>
        <source>体成分仪已进入主控模式,发送人员信息</source>
        <translation>O instrumento está no modo de controle pelo PC; enviando os dados da pessoa</translation>
    </message>
    <message>
        <source>体成分仪正在测量体重</source>
        <translation>O instrumento está medindo o peso</translation>
    </message>
    <message>
        <source>体重测量完毕</source>
        <translation>Medição do peso concluída</translation>
    </message>
    <message>
        <source>正在测量体成分</source>
        <translation>Medindo a composição corporal</translation>
    </message>
    <message>
        <source>测试完毕,有新数据尚未读取</source>
        <translation>Teste concluído; dados novos ainda não lidos</translation>
    </message>
    <message>
        <source>正在查询数据</source>
        <translation>Consultando dados</translation>
    </message>
    <message>
        <source>数据查询完毕,有数据可传输</source>
        <translation>Consulta concluída; há dados para transferir</translation>
    </message>
    <message>
        <source>批量传输模式下,一条数据已传完,继续传输数据……</source>
        <translation>Transferência em lote: um registro concluído, continuando…</translation>
    </message>
    <message>
        <source>数据传输完毕,无新数据</source>
        <translation>Transferência concluída; sem dados novos</translation>
    </message>
    <message>
        <source>体重测量失败</source>
        <translation>Falha na medição do peso</translation>
    </message>
    <message>
        <source>体成分测量失败</source>
        <translation>Falha na medição da composição corporal</translation>
    </message>
    <message>
        <source>体成分仪正常待机,型号:</source>
        <translation>Instrumento pronto, modelo:</translation>
    </message>
    <message>
        <source>进入主控模式失败</source>
        <translation>Falha ao entrar no modo de controle pelo PC</translation>
    </message>
    <message>
        <source>主控取消失败</source>
        <translation>Falha ao encerrar o controle pelo PC</translation>
    </message>
    <message>
        <source>成功接收测试者信息</source>
        <translation>Dados da pessoa recebidos</translation>
    </message>
    <message>
        <source>接收测试者信息失败</source>
        <translation>Dados da pessoa não recebidos</translation>
    </message>
    <message>
        <source>无回复或其他情况</source>
        <translation>Sem resposta ou outra situação</translation>
    </message>
    <message>
        <source>串口已连接</source>
        <translation>Porta serial conectada</translation>
    </message>
    <message>
        <source>串口未连接</source>
        <translation>Porta serial não conectada</translation>
    </message>
    <message>
        <source>体成分仪通讯协议测试</source>
        <translation>Teste do protocolo de comunicação do instrumento</translation>
    </message>
    <message>
        <source>查询仪器状态</source>
        <translation>Consultar estado do instrumento</translation>
    </message>
    <message>
        <source>PC主控开始</source>
        <translation>Iniciar controle pelo PC</translation>
    </message>
    <message>
        <source>发模拟个人基本信息</source>
        <translation>Enviar pessoa de exemplo</translation>
    </message>
    <message>
        <source>接收成分仪个人基本信息</source>
        <translation>Ler dados pessoais</translation>
    </message>
    <message>
        <source>接收成分仪全身测试数据</source>
        <translation>Ler dados do corpo inteiro</translation>
    </message>
    <message>
        <source>接收成分仪节段测试数据</source>
        <translation>Ler dados segmentares</translation>
    </message>
    <message>
        <source>接收成分仪阻抗数据</source>
        <translation>Ler dados de impedância</translation>
    </message>
    <message>
        <source>取消PC主控</source>
        <translation>Encerrar controle pelo PC</translation>
    </message>
    <message>
        <source>查询体成分仪软件版本</source>
        <translation>Consultar versão do software</translation>
    </message>
    <message>
        <source>查询体成分仪硬件版本</source>
        <translation>Consultar versão do hardware</translation>
    </message>
    <message>
        <source>向成分仪发减衣服重量(衣服重量)</source>
        <translation>Enviar peso da roupa ao instrumento</translation>
    </message>
    <message>
        <source>串口指令</source>
        <translation>Comandos seriais</translation>
    </message>
    <message>
        <source>开始主控测试</source>
        <translation>Iniciar teste pelo PC</translation>
    </message>
    <message>
        <source>发送模拟人员信息</source>
        <translation>Enviar pessoa de exemplo</translation>
    </message>
    <message>
        <source>查询数据</source>
        <translation>Consultar dados</translation>
    </message>
    <message>
        <source>要求批量传输</source>
        <translation>Solicitar transferência em lote</translation>
    </message>
    <message>
        <source>开始批量传输</source>
        <translation>Iniciar transferência em lote</translation>
    </message>
    <message>
        <source>结束批量传输</source>
        <translation>Encerrar transferência em lote</translation>
    </message>
    <message>
        <source>导出阻抗</source>
        <translation>Exportar impedância</translation>
    </message>
    <message>
        <source>取消主控测试</source>
        <translation>Cancelar teste pelo PC</translation>
    </message>
    <message>
        <source>错误的命令</source>
        <translation>Comando inválido</translation>
    </message>
    <message>
        <source>网口指令</source>
        <translation>Comandos de rede</translation>
    </message>
    <message>
        <source>发送指令</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>清空指令</source>
        <translation>Limpar comando</translation>
    </message>
    <message>
        <source>清空信号</source>
        <translation>Limpar recebidos</translation>
    </message>
    <message>
        <source>连接仪器</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>手动刷新串口状态</source>
        <translation>Atualizar porta serial</translation>
    </message>
    <message>
        <source>手动刷新网口状态</source>
        <translation>Atualizar porta de rede</translation>
    </message>
    <message>
        <source>串口状态</source>
        <translation>Porta serial</translation>
    </message>
    <message>
        <source>网口状态</source>
        <translation>Porta de rede</translation>
    </message>
    <message>
        <source>指令</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>指令(hex)</source>
        <translation>Comando (hex)</translation>
    </message>
    <message>
        <source>接收的信号(hex)</source>
        <translation>Recebido (hex)</translation>
    </message>
    <message>
        <source>接收的信息</source>
        <translation>Recebido</translation>
    </message>
    <message>
        <source>未选择串口,请在'连接与设置-端口设置-扫描串口'</source>
        <translation>Nenhuma porta serial escolhida; veja 'Ajustes - Configuração da porta - Procurar portas'</translation>
    </message>
    <message>
        <source>串口打开出错！</source>
        <translation>Não foi possível abrir a porta serial!</translation>
    </message>
    <message>
        <source>串口打开出错,请检查接口状态或更换串口号</source>
        <translation>Não foi possível abrir a porta serial; verifique a conexão ou escolha outra porta</translation>
    </message>
    <message>
        <source>串口打开成功</source>
        <translation>Porta serial aberta</translation>
    </message>
    <message>
        <source>正在连接中,请稍等……</source>
        <translation>Conectando, aguarde…</translation>
    </message>
    <message>
        <source>已断开,停止接收仪器信号</source>
        <translation>Desconectado; não recebe mais dados do instrumento</translation>
    </message>
    <message>
        <source>已串口已关闭</source>
        <translation>Porta serial fechada</translation>
    </message>
    <message>
        <source>断开TCP连接</source>
        <translation>Desconectar TCP</translation>
    </message>
    <message>
        <source>网口已关闭</source>
        <translation>Porta de rede fechada</translation>
    </message>
    <message>
        <source>将全部测试数据存入数据库---------------------------</source>
        <translation>Gravando todos os dados de teste no banco de dados---------------------------</translation>
    </message>
    <message>
        <source>网口未打开</source>
        <translation>Porta de rede não aberta</translation>
    </message>
    <message>
        <source>网口已连接</source>
        <translation>Porta de rede conectada</translation>
    </message>
</context>
<context>
    <name>textencoding</name>
    <message>
        <source>简体中文 (GB18030)</source>
        <translation>Chinês simplificado (GB18030)</translation>
    </message>
    <message>
        <source>繁体中文 (Big5)</source>
        <translation>Chinês tradicional (Big5)</translation>
    </message>
    <message>
        <source>西欧文字 (Windows-1252)</source>
        <translation>Europa Ocidental (Windows-1252)</translation>
    </message>
    <message>
        <source>中欧文字 (Windows-1250)</source>
        <translation>Europa Central (Windows-1250)</translation>
    </message>
    <message>
        <source>西里尔文字 (Windows-1251)</source>
        <translation>Cirílico (Windows-1251)</translation>
    </message>
    <message>
        <source>日文 (Shift_JIS)</source>
        <translation>Japonês (Shift_JIS)</translation>
    </message>
    <message>
        <source>韩文 (EUC-KR)</source>
        <translation>Coreano (EUC-KR)</translation>
    </message>
    <message>
        <source>Unicode (UTF-8)</source>
        <translation>Unicode (UTF-8)</translation>
    </message>
    <message>
        <source>系统编码 (%1)</source>
        <translation>Codificação do sistema (%1)</translation>
    </message>
</context>
<context>
    <name>tls</name>
    <message>
        <source>服务器的证书不受信任(自签名或签发机构未知)</source>
        <translation>o certificado do servidor não é confiável (autoassinado ou emitido por uma autoridade desconhecida)</translation>
    </message>
    <message>
        <source>服务器的证书已过期</source>
        <translation>o certificado do servidor expirou</translation>
    </message>
    <message>
        <source>服务器的证书尚未生效(请检查本机的日期和时间)</source>
        <translation>o certificado do servidor ainda não é válido (verifique a data e a hora deste computador)</translation>
    </message>
    <message>
        <source>服务器的证书不是为这个地址签发的</source>
        <translation>o certificado do servidor foi emitido para outro endereço</translation>
    </message>
    <message>
        <source>服务器的证书已被吊销</source>
        <translation>o certificado do servidor foi revogado</translation>
    </message>
    <message>
        <source>服务器的证书无法验证(%1)</source>
        <translation>o certificado do servidor não pode ser verificado (%1)</translation>
    </message>
    <message>
        <source>证书文件“%1”无法读取:%2</source>
        <translation>O arquivo de certificado “%1” não pode ser lido: %2</translation>
    </message>
    <message>
        <source>证书文件“%1”中没有证书</source>
        <translation>O arquivo de certificado “%1” não contém nenhum certificado</translation>
    </message>
    <message>
        <source>安全连接被拒绝:%1</source>
        <translation>Conexão segura recusada: %1</translation>
    </message>
</context>
<context>
    <name>upload</name>
    <message>
        <source>ftp:端口号无效</source>
        <translation>FTP: o número da porta não é válido</translation>
    </message>
    <message>
        <source>ftp:IP地址无效</source>
        <translation>FTP: o endereço do servidor não é válido</translation>
    </message>
    <message>
        <source>FTP服务器IP</source>
        <translation>IP do servidor FTP</translation>
    </message>
    <message>
        <source>FTP服务器用户名</source>
        <translation>Usuário FTP</translation>
    </message>
    <message>
        <source>FTP服务器密码</source>
        <translation>Senha FTP</translation>
    </message>
    <message>
        <source>FTP上传路径</source>
        <translation>Pasta de envio FTP</translation>
    </message>
    <message>
        <source>报告图片文件名</source>
        <translation>Nome do arquivo da imagem do relatório</translation>
    </message>
    <message>
        <source>结果数据</source>
        <translation>os dados do resultado</translation>
    </message>
    <message>
        <source>报告图片</source>
        <translation>a imagem do relatório</translation>
    </message>
    <message>
        <source>服务器认为请求无效</source>
        <translation>o servidor considerou a solicitação inválida</translation>
    </message>
    <message>
        <source>服务器要求登录</source>
        <translation>o servidor exige login</translation>
    </message>
    <message>
        <source>服务器拒绝访问</source>
        <translation>o servidor recusa o acesso</translation>
    </message>
    <message>
        <source>服务器上没有这个地址,请检查上传地址</source>
        <translation>o servidor não tem este endereço, verifique o endereço de envio</translation>
    </message>
    <message>
        <source>这个地址不接受上传,请检查上传地址</source>
        <translation>este endereço não aceita envios, verifique o endereço de envio</translation>
    </message>
    <message>
        <source>服务器等待请求超时</source>
        <translation>o servidor esgotou o tempo esperando a solicitação</translation>
    </message>
    <message>
        <source>数据太大,服务器不接受</source>
        <translation>os dados são grandes demais para o servidor</translation>
    </message>
    <message>
        <source>服务器内部出错</source>
        <translation>erro interno do servidor</translation>
    </message>
    <message>
        <source>服务器前面的网关出错</source>
        <translation>o gateway na frente do servidor falhou</translation>
    </message>
    <message>
        <source>服务器暂时无法服务,请稍后再试</source>
        <translation>o servidor está indisponível no momento, tente novamente mais tarde</translation>
    </message>
    <message>
        <source>服务器前面的网关等待超时</source>
        <translation>o gateway na frente do servidor esgotou o tempo</translation>
    </message>
    <message>
        <source>服务器把请求转到了别处,请检查上传地址</source>
        <translation>o servidor redirecionou a solicitação, verifique o endereço de envio</translation>
    </message>
    <message>
        <source>服务器不接受这个请求</source>
        <translation>o servidor não aceita esta solicitação</translation>
    </message>
    <message>
        <source>服务器出错</source>
        <translation>erro do servidor</translation>
    </message>
    <message>
        <source>服务器在回答之前关闭了连接</source>
        <translation>o servidor fechou a conexão antes de responder</translation>
    </message>
    <message>
        <source>找不到服务器,请检查地址</source>
        <translation>servidor não encontrado, verifique o endereço</translation>
    </message>
    <message>
        <source>连接服务器超时</source>
        <translation>a conexão com o servidor esgotou o tempo</translation>
    </message>
    <message>
        <source>网络不通</source>
        <translation>a rede não está disponível</translation>
    </message>
    <message>
        <source>服务器不接受用户名或密码</source>
        <translation>o servidor não aceita o usuário ou a senha</translation>
    </message>
    <message>
        <source>服务器回答“%1”</source>
        <translation>o servidor respondeu "%1"</translation>
    </message>
    <message>
        <source>,服务器上没有上传文件夹%1,请检查FTP上传路径</source>
        <translation>; o servidor não tem a pasta de envio %1, verifique o caminho de envio FTP</translation>
    </message>
    <message>
        <source>,FTP服务器自己的磁盘无法写入(可能已满)</source>
        <translation>; o servidor FTP não consegue gravar no próprio disco (pode estar cheio)</translation>
    </message>
    <message>
        <source>,FTP用户在这个文件夹没有写入权限</source>
        <translation>; o usuário FTP não tem permissão de gravação nesta pasta</translation>
    </message>
    <message>
        <source>。服务器上可能留下了不完整的文件%1,请删除它或重新上传</source>
        <translation>. Um arquivo incompleto %1 pode ter ficado no servidor: apague-o ou envie novamente</translation>
    </message>
    <message>
        <source>连接被拒绝:这个地址和端口上没有服务器应答</source>
        <translation>conexão recusada: nenhum servidor responde neste endereço e porta</translation>
    </message>
    <message>
        <source>数据连接失败:%1</source>
        <translation>a conexão de dados falhou: %1</translation>
    </message>
    <message>
        <source>服务器不接受用户名或密码,服务器回答“%1”</source>
        <translation>o servidor não aceita o usuário ou a senha; o servidor respondeu "%1"</translation>
    </message>
    <message>
        <source>。服务器上可能留下了空文件%1,请删除它或重新上传</source>
        <translation>. Um arquivo vazio %1 pode ter ficado no servidor: apague-o ou envie novamente</translation>
    </message>
    <message>
        <source>服务器只接受加密的连接(FTPS),本程序以普通FTP上传,服务器回答“%1”</source>
        <translation>o servidor só aceita conexões criptografadas (FTPS) e este programa envia por FTP simples; o servidor respondeu "%1"</translation>
    </message>
</context>
<context>
    <name>upload::ResultUploads</name>
    <message>
        <source>无post上传地址,不上传</source>
        <translation>Nenhum endereço de envio definido: nada enviado</translation>
    </message>
    <message>
        <source>没有测试编号为%1的结果,不上传</source>
        <translation>Não há resultado com o ID de teste %1: nada enviado</translation>
    </message>
    <message>
        <source>结果%1无法读取,不上传:%2</source>
        <translation>O resultado %1 não pode ser lido, nada enviado: %2</translation>
    </message>
    <message>
        <source>结果%1没有保存的报告图片,图片未上传</source>
        <translation>Nenhuma imagem de relatório foi salva para o resultado %1: a imagem não foi enviada</translation>
    </message>
    <message>
        <source>ftp:IP地址为空</source>
        <translation>FTP: nenhum endereço de servidor definido</translation>
    </message>
    <message>
        <source>ftp:端口号为空</source>
        <translation>FTP: nenhuma porta definida</translation>
    </message>
    <message>
        <source>ftp:服务器用户为空</source>
        <translation>FTP: nenhum usuário definido</translation>
    </message>
    <message>
        <source>ftp:服务器密码为空</source>
        <translation>FTP: nenhuma senha definida</translation>
    </message>
    <message>
        <source>ftp:服务器路径不可读</source>
        <translation>FTP: nenhuma pasta do servidor definida</translation>
    </message>
    <message>
        <source>FTP上传中</source>
        <translation>Envio por FTP em andamento</translation>
    </message>
    <message>
        <source>数据上传成功!</source>
        <translation>Resultado enviado!</translation>
    </message>
    <message>
        <source>Post上传失败:%1</source>
        <translation>Falha ao enviar o resultado: %1</translation>
    </message>
    <message>
        <source>报告图片上传成功!</source>
        <translation>Imagem do relatório enviada!</translation>
    </message>
    <message>
        <source>报告图片上传失败:%1</source>
        <translation>Falha ao enviar a imagem do relatório: %1</translation>
    </message>
    <message>
        <source>报告FTP上传成功!</source>
        <translation>Imagem do relatório enviada por FTP!</translation>
    </message>
    <message>
        <source>报告图片上传失败!请检查FTP连接:%1</source>
        <translation>Falha ao enviar a imagem do relatório por FTP! Verifique a conexão FTP: %1</translation>
    </message>
    <message>
        <source>结果数据没有上传,报告图片也没有上传</source>
        <translation>O resultado não foi enviado, então a imagem do relatório também não</translation>
    </message>
    <message>
        <source>上传数据</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>上传报告图片</source>
        <translation>Envio da imagem do relatório</translation>
    </message>
    <message>
        <source>报告图片文件名</source>
        <translation>Nome do arquivo da imagem do relatório</translation>
    </message>
</context>
<context>
    <name>upload::Uploader</name>
    <message>
        <source>报告图片%1无法读取:%2</source>
        <translation>A imagem do relatório %1 não pode ser lida: %2</translation>
    </message>
    <message>
        <source>服务器的回答为空</source>
        <translation>A resposta do servidor estava vazia</translation>
    </message>
    <message>
        <source>服务器的回答不是%1</source>
        <translation>O servidor não respondeu %1</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>,服务器回答“%1”</source>
        <translation>; o servidor respondeu "%1"</translation>
    </message>
    <message>
        <source>服务器%1没有接收%2:%3</source>
        <translation>O servidor %1 não recebeu %2: %3</translation>
    </message>
    <message>
        <source>服务器%1在%2秒内没有回答,不知道它是否收到了%3</source>
        <translation>O servidor %1 não respondeu em %2 s: não se sabe se recebeu %3</translation>
    </message>
    <message>
        <source>服务器%1在%2秒内没有回答,%3没有上传</source>
        <translation>O servidor %1 não respondeu em %2 s: %3 não foi enviada</translation>
    </message>
    <message>
        <source>服务器%1在%2秒内没有回答</source>
        <translation>O servidor %1 não respondeu em %2 s</translation>
    </message>
    <message>
        <source>,%1没有发出</source>
        <translation>: %1 não foi enviada</translation>
    </message>
    <message>
        <source>已取消:%1已开始发送,服务器%2没有确认收到,不知道它收到了多少</source>
        <translation>cancelado: %1 começou a ser enviada e o servidor %2 não confirmou nada; não se sabe quanto recebeu</translation>
    </message>
    <message>
        <source>,没有确认收到%1(共%2字节),不知道它收到了多少</source>
        <translation>: não confirmou nada de %1 (%2 bytes); não se sabe quanto recebeu</translation>
    </message>
    <message>
        <source>已取消:%1已发出,没有等到服务器%2的回答,不知道它是否收到了</source>
        <translation>cancelado: %1 foi enviada e a resposta do servidor %2 não foi aguardada; não se sabe se a recebeu</translation>
    </message>
    <message>
        <source>已取消:没有等到服务器%1的回答,不知道它是否收到了%2</source>
        <translation>cancelado: a resposta do servidor %1 não foi aguardada; não se sabe se recebeu %2</translation>
    </message>
    <message>
        <source>服务器%1在确认收到%2之前关闭了连接,不知道它收到了多少</source>
        <translation>O servidor %1 fechou a conexão antes de confirmar que recebeu %2: não se sabe quanto recebeu</translation>
    </message>
    <message>
        <source>连接在服务器%1确认收到%2之前中断(%3),不知道它收到了多少</source>
        <translation>A conexão terminou antes de o servidor %1 confirmar que recebeu %2 (%3): não se sabe quanto recebeu</translation>
    </message>
    <message>
        <source>服务器%1在%2秒内没有回答,%3没有发出</source>
        <translation>O servidor %1 não respondeu em %2 s; o programa não chegou a enviar %3</translation>
    </message>
    <message>
        <source>服务器%1的回答没有收完整,连接就中断了,不知道它是否收到了%2</source>
        <translation>A resposta do servidor %1 foi interrompida quando a conexão terminou: não se sabe se recebeu %2</translation>
    </message>
    <message>
        <source>服务器%1在回答之前关闭了连接,不知道它是否收到了%2</source>
        <translation>O servidor %1 fechou a conexão antes de responder: não se sabe se recebeu %2</translation>
    </message>
    <message>
        <source>连接在服务器%1回答之前中断(%2),不知道它是否收到了%3</source>
        <translation>A conexão terminou antes de o servidor %1 responder (%2): não se sabe se recebeu %3</translation>
    </message>
</context>
<context>
    <name>userdlg</name>
    <message>
        <source>用户列表</source>
        <translation>Usuários</translation>
    </message>
    <message>
        <source>全部用户列表</source>
        <translation>Todos os usuários</translation>
    </message>
    <message>
        <source>请输入姓名或编号查询</source>
        <translation>Pesquisar por nome ou número</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>导入人员</source>
        <translation>Importar pessoas</translation>
    </message>
    <message>
        <source>导出人员</source>
        <translation>Exportar pessoas</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>没有所选用户！</source>
        <translation>Nenhum usuário selecionado!</translation>
    </message>
    <message>
        <source>删除用户</source>
        <translation>Excluir usuários</translation>
    </message>
    <message>
        <source>你确定删除所选用户吗？</source>
        <translation>Deseja realmente excluir os usuários selecionados?</translation>
    </message>
    <message>
        <source>正在删除数据，请等待...</source>
        <translation>Excluindo, aguarde...</translation>
    </message>
    <message>
        <source>删除失败: %1</source>
        <translation>Falha ao excluir: %1</translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>Arquivo CSV</translation>
    </message>
    <message>
        <source>Files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>Exportar dados</translation>
    </message>
    <message>
        <source>文件无法打开!</source>
        <translation>Não foi possível abrir o arquivo!</translation>
    </message>
    <message>
        <source>正在导出数据，请等待...</source>
        <translation>Exportando, aguarde...</translation>
    </message>
    <message>
        <source>导出失败: %1</source>
        <translation>Falha na exportação: %1</translation>
    </message>
    <message>
        <source>选择CSV文件</source>
        <translation>Escolha um arquivo CSV</translation>
    </message>
    <message>
        <source>导入数据</source>
        <translation>Importar dados</translation>
    </message>
    <message>
        <source>正在导入数据，请等待...</source>
        <translation>Importando, aguarde...</translation>
    </message>
    <message>
        <source>导入失败,没有保存任何人员: %1</source>
        <translation>Falha na importação; nenhuma pessoa foi salva: %1</translation>
    </message>
    <message>
        <source>导入数据完成</source>
        <translation>Importação concluída</translation>
    </message>
    <message>
        <source>人员数据导入完成!</source>
        <translation>Importação de pessoas concluída!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>第 %1 行: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>所选用户中有的还没有从数据库读出(数据库正被其他程序使用),没有删除任何用户。请稍后再试。</source>
        <translation>Alguns dos usuários selecionados ainda não foram lidos do banco de dados (outro programa o está usando). Nenhum usuário foi excluído. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>已取消,没有导出任何数据</source>
        <translation>Cancelado; nada foi exportado</translation>
    </message>
    <message>
        <source>导出数据成功</source>
        <translation>Exportação concluída</translation>
    </message>
    <message>
        <source>信息已保存在%1!</source>
        <translation>Salvo em %1!</translation>
    </message>
    <message numerus="yes">
        <source>已取消,已删除 %n 条</source>
        <translation>
            <numerusform>Cancelado; %n linha excluída</numerusform>
            <numerusform>Cancelado; %n linhas excluídas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已删除 %n 条记录</source>
        <translation>
            <numerusform>%n registro excluído</numerusform>
            <numerusform>%n registros excluídos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已导出 %n 条</source>
        <translation>
            <numerusform>%n linha exportada</numerusform>
            <numerusform>%n linhas exportadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已取消,已导入 %n 条</source>
        <translation>
            <numerusform>Cancelado; %n linha importada</numerusform>
            <numerusform>Cancelado; %n linhas importadas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1,%2,%3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>导入 %n 人</source>
        <translation>
            <numerusform>%n pessoa importada</numerusform>
            <numerusform>%n pessoas importadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已存在 %n 人</source>
        <translation>
            <numerusform>%n pessoa já existente</numerusform>
            <numerusform>%n pessoas já existentes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>跳过 %n 行</source>
        <translation>
            <numerusform>%n linha ignorada</numerusform>
            <numerusform>%n linhas ignoradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>另有 %n 行未列出</source>
        <translation>
            <numerusform>Mais %n linha não listada</numerusform>
            <numerusform>Mais %n linhas não listadas</numerusform>
        </translation>
    </message>
</context>
</TS>