<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="pt_BR" sourcelanguage="zh_CN">
<context>
    <name>MainWindow</name>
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
        <translation>Pesquisar por nome ou número (início do sobrenome)</translation>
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
        <source>发生错误</source>
        <translation>Ocorreu um erro</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>此功能尚未提供。</source>
        <translation>Esta função ainda não está disponível.</translation>
    </message>
    <message>
        <source>远程数据库功能尚未提供</source>
        <translation>Banco de dados remoto ainda não disponível</translation>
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
        <translation type="unfinished" />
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
        <source>tableModel:</source>
        <translation>Banco de dados</translation>
    </message>
    <message>
        <source>数据库结果表错误: %1</source>
        <translation>Erro no banco de dados: %1</translation>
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
        <source>数据库人员信息列表错误: %1</source>
        <translation>Erro na lista de pessoas: %1</translation>
    </message>
    <message>
        <source>用户编号不得超过32个字符!</source>
        <translation>O número não pode ter mais de 32 caracteres!</translation>
    </message>
    <message>
        <source>用户编号不能含有空格或字符 # * / \ : ? " &lt; &gt; |</source>
        <translation>O número não pode conter espaços nem os caracteres # * / \ : ? " &lt; &gt; |</translation>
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
        <translation type="unfinished" />
    </message>
    <message>
        <source>测试编号</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>用户编号</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation type="unfinished" />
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
        <translation type="unfinished" />
    </message>
    <message>
        <source>细胞外液</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>肌肉</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>去脂体重</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>体重(kg)</source>
        <translation>Peso(kg)</translation>
    </message>
    <message>
        <source>标准体重(kg)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>体重控制(kg)</source>
        <translation>Controle de peso(kg)</translation>
    </message>
    <message>
        <source>脂肪控制</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>肌肉控制</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>体脂率(%)</source>
        <translation>Gordura corporal(%)</translation>
    </message>
    <message>
        <source>骨骼肌</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>体质指数(BMI)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>腰臀比</source>
        <translation>Relação cintura-quadril</translation>
    </message>
    <message>
        <source>基础代谢</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>全身水肿系数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>内脏脂肪指数</source>
        <translation>Índice de gordura visceral</translation>
    </message>
    <message>
        <source>皮下脂肪</source>
        <translation type="unfinished" />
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
        <translation type="unfinished" />
    </message>
    <message>
        <source>四肢骨骼肌指数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>躯干脂肪</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>躯干肌肉</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>躯干骨质</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>躯干总水分</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>躯干去脂体重</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>左上肢脂肪</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>左上肢肌肉</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>左上肢骨质</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>左上肢总水分</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>左上肢去脂体重</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>右上肢脂肪</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>右上肢肌肉</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>右上肢骨质</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>右上肢总水分</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>右上肢去脂体重</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>左下肢脂肪</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>左下肢肌肉</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>左下肢骨质</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>左下肢总水分</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>左下肢去脂体重</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>右下肢脂肪</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>右下肢肌肉</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>右下肢骨质</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>右下肢总水分</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>右下肢去脂体重</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>左上肢水肿系数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>右上肢水肿系数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>躯干水肿系数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>左下肢水肿系数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>右下肢水肿系数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>左上肢细胞内液</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>右上肢细胞内液</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>躯干细胞内液</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>左下肢细胞内液</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>右下肢细胞内液</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>左上肢细胞外液</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>右上肢细胞外液</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>躯干细胞外液</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>左下肢细胞外液</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>右下肢细胞外液</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>多余水分OH</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>干体重DW</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>主治医生姓名</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>evaluation</name>
    <message>
        <source>测试编号无效,结果未保存</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>接收的测试数据不完整,本条结果未保存</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>没有测试人员信息,结果未保存</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>测试人员性别未知,结果未保存</source>
        <translation type="unfinished" />
    </message>
</context>
</TS>