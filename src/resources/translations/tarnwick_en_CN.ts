<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>DestinationOutcomes</name>
    <message>
        <source>远程数据库</source>
        <translation>Remote DB</translation>
    </message>
    <message>
        <source>数据上传</source>
        <translation>Result server</translation>
    </message>
    <message>
        <source>报告图片上传</source>
        <translation>Picture server</translation>
    </message>
    <message>
        <source>FTP上传</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>未设置</source>
        <translation>not set</translation>
    </message>
    <message>
        <source>进行中</source>
        <translation>under way</translation>
    </message>
    <message>
        <source>已完成</source>
        <translation>done</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>结果%1:</source>
        <translation>Result %1:</translation>
    </message>
    <message>
        <source>%1 已发送 %2, 失败 %3, 未设置 %4</source>
        <translation>%1 sent %2, failed %3, not set %4</translation>
    </message>
    <message>
        <source>, 进行中 %1</source>
        <translation>, under way %1</translation>
    </message>
    <message>
        <source>%1 失败的测试编号: %2</source>
        <translation>%1 failed for TestIDs: %2</translation>
    </message>
    <message>
        <source>报告图片没有保存的测试编号: %1</source>
        <translation>Report picture not saved for TestIDs: %1</translation>
    </message>
    <message>
        <source>请排除问题后用“上传数据”(逐条)或数据列表的“批量上传”重新发送失败的结果。</source>
        <translation>Once the problem is solved, send the failed results again with "Upload" (one by one) or "Batch upload" in the data list.</translation>
    </message>
    <message>
        <source>报告图片: 没有保存 - %1</source>
        <translation>Report picture: not saved - %1</translation>
    </message>
    <message>
        <source>, 未发送 %1</source>
        <translation>, not sent %1</translation>
    </message>
    <message>
        <source>, 结果不明 %1</source>
        <translation>, outcome unknown %1</translation>
    </message>
    <message>
        <source>%1 没有回答(是否送达不明)的测试编号: %2</source>
        <translation>%1 without an answer (whether they arrived is not known) for TestIDs: %2</translation>
    </message>
    <message>
        <source>结果不明</source>
        <translation>outcome unknown</translation>
    </message>
    <message>
        <source>未发送</source>
        <translation>not sent</translation>
    </message>
    <message>
        <source>共 %1 个: </source>
        <translation>%1 in all: </translation>
    </message>
    <message>
        <source>请排除问题后用“上传数据”(逐条)重新发送失败的结果(%1);数据列表的“批量上传”只发送到%2。</source>
        <translation>Once the problem is solved, send the failed results again with "Upload" (one by one) (%1); "Batch upload" in the data list sends only to %2.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>批量采集的 %n 条结果:</source>
        <translation>
            <numerusform>The %n result of the batch: </numerusform>
            <numerusform>The %n results of the batch: </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>批量采集的 %n 条结果(发送尚未结束):</source>
        <translation>
            <numerusform>The %n result of the batch (sending not finished yet): </numerusform>
            <numerusform>The %n results of the batch (sending not finished yet): </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ElidedLine</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message numerus="yes">
        <source>……(另有 %n 行,点击查看全部)</source>
        <translation>
            <numerusform>… (%n more line: click to see it)</numerusform>
            <numerusform>… (%n more lines: click to see them all)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EncodingDialog</name>
    <message>
        <source>选择文件编码</source>
        <translation>Choose the file's encoding</translation>
    </message>
    <message>
        <source>文件“%1”既没有标明编码，也不是UTF-8文本。请选择它的编码：</source>
        <translation>The file “%1” does not state its encoding and is not UTF-8 text. Choose its encoding:</translation>
    </message>
    <message>
        <source>编码</source>
        <translation>Encoding</translation>
    </message>
    <message>
        <source>预览（含非ASCII字符的前几行）</source>
        <translation>Preview (the first lines with characters beyond ASCII)</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>第%1行: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>（无法按此编码读取）</source>
        <translation>(cannot be read in this encoding)</translation>
    </message>
    <message>
        <source>文件无法读取: %1</source>
        <translation>The file cannot be read: %1</translation>
    </message>
    <message>
        <source>按此编码，每一行都能读取。</source>
        <translation>In this encoding every line can be read.</translation>
    </message>
    <message>
        <source>此编码把任何字节都读成文字，能读取并不说明选对了：请核对预览中的姓名等文字是否正确。</source>
        <translation>This encoding reads any byte as some letter, so being readable does not show it is the right one: check that the names and other text in the preview are right.</translation>
    </message>
    <message>
        <source>按此编码，每一行都能读取；请核对预览中的文字是否正确。</source>
        <translation>In this encoding every line can be read; check that the text in the preview is right.</translation>
    </message>
    <message>
        <source>无法确定文件的编码：请选择一种编码，并核对预览中的文字。</source>
        <translation>The encoding of the file cannot be told for sure: choose one, and check the text in the preview.</translation>
    </message>
    <message>
        <source>（这一行太长，不会导入）</source>
        <translation>(this line is too long and will not be imported)</translation>
    </message>
    <message>
        <source>跳过这一行</source>
        <translation>Skip this line</translation>
    </message>
    <message>
        <source>导入这一行</source>
        <translation>Import this line</translation>
    </message>
    <message>
        <source>（这一行含有空字符(NUL)，不会导入）</source>
        <translation>(this line holds a NUL character and will not be imported)</translation>
    </message>
    <message>
        <source>按此编码，其余各行都能读取。</source>
        <translation>In this encoding every other line can be read.</translation>
    </message>
    <message>
        <source>按此编码，其余各行都能读取；请核对预览中的文字是否正确。</source>
        <translation>In this encoding every other line can be read; check that the text in the preview is right.</translation>
    </message>
    <message numerus="yes">
        <source>有%n行太长或含有空字符(NUL)，用任何编码都不会导入，导入结束时会逐行列出。</source>
        <translation>
            <numerusform>%n line is too long or holds a NUL character: it will not be imported in any encoding and is listed at the end of the import. </numerusform>
            <numerusform>%n lines are too long or hold a NUL character: they will not be imported in any encoding and are listed at the end of the import. </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>按此编码，有%n行无法读取：这些行不会导入，导入结束时会逐行列出。</source>
        <translation>
            <numerusform>In this encoding %n line cannot be read: it is not imported, and it is listed when the import ends.</numerusform>
            <numerusform>In this encoding %n lines cannot be read: they are not imported, and each is listed when the import ends.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FormPrinter</name>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>打印机无法开始打印。</source>
        <translation>The printer could not start printing.</translation>
    </message>
    <message>
        <source>报告纸选择</source>
        <translation>Report paper</translation>
    </message>
    <message>
        <source>错误！未知报告纸</source>
        <translation>Error! Unknown report paper.</translation>
    </message>
    <message>
        <source>打印未能完成。</source>
        <translation>Printing could not be finished.</translation>
    </message>
    <message>
        <source>未满18岁的人员的报告是少年儿童报告单,专业报告纸上没有这种报告。以下结果没有套打,请选择“使用白纸”打印(共 %1 份):</source>
        <translation>The report of a person under 18 is the children's sheet, for which there is no pre-printed report paper. These results were not printed on the report paper; print them with “Plain paper” (%1 in all):</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>批量传输已停止。</source>
        <translation>The batch transfer has stopped.</translation>
    </message>
    <message>
        <source>该测量结果之前已保存(测试编号 %1),不再重复保存;现在显示的是已保存的结果。</source>
        <translation>This measurement was stored before (TestID %1) and is not stored again; the stored result is shown now.</translation>
    </message>
    <message>
        <source>人体成分测量与管理系统 | Quenmorax V7.9.6</source>
        <translation>Body Composition Measurement and Management | Quenmorax V7.9.6</translation>
    </message>
    <message>
        <source>连接与设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>批量采集</source>
        <translation>Batch collection</translation>
    </message>
    <message>
        <source>通讯调试</source>
        <translation>Protocol test</translation>
    </message>
    <message>
        <source>用户列表</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>数据列表</source>
        <translation>Data list</translation>
    </message>
    <message>
        <source>数据备份</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>上传数据</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>曲线图</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>查看报告</source>
        <translation>View report</translation>
    </message>
    <message>
        <source>膳食建议</source>
        <translation>Nutrition advice</translation>
    </message>
    <message>
        <source>运动建议</source>
        <translation>Fitness advice</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>tool</source>
        <translation>tool</translation>
    </message>
    <message>
        <source>人体成分测量与管理系统 · 数据保存在本机数据库中</source>
        <translation>Body composition measurement · data kept in the local database</translation>
    </message>
    <message>
        <source>Connecting Server DB...</source>
        <translation>Connecting Server DB...</translation>
    </message>
    <message>
        <source>远程数据库</source>
        <translation>Remote DB</translation>
    </message>
    <message>
        <source>   体成分仪状态:</source>
        <translation>   Instrument state:</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>连接仪器</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>手动查询仪器状态</source>
        <translation>Query instrument state</translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>测试人员信息</source>
        <translation>Person tested</translation>
    </message>
    <message>
        <source>&lt;font color='grey'&gt;* 编号&lt;/font&gt;</source>
        <translation>&lt;font color='grey'&gt;* Number&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color='red'&gt;*&lt;/font&gt; 姓名</source>
        <translation>&lt;font color='red'&gt;*&lt;/font&gt; Name</translation>
    </message>
    <message>
        <source>&lt;font color='red'&gt;*&lt;/font&gt; 性别</source>
        <translation>&lt;font color='red'&gt;*&lt;/font&gt; Sex</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>&lt;font color='red'&gt;*&lt;/font&gt;出生日期</source>
        <translation>&lt;font color='red'&gt;*&lt;/font&gt;Date of birth</translation>
    </message>
    <message>
        <source>&lt;font color='red'&gt;*&lt;/font&gt; 身高</source>
        <translation>&lt;font color='red'&gt;*&lt;/font&gt; Height</translation>
    </message>
    <message>
        <source>衣服重量</source>
        <translation>Clothes weight</translation>
    </message>
    <message>
        <source>手机</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>备注:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>读身份证</source>
        <translation>Read ID card</translation>
    </message>
    <message>
        <source>保存人员</source>
        <translation>Save person</translation>
    </message>
    <message>
        <source>添加人员</source>
        <translation>Add person</translation>
    </message>
    <message>
        <source>查人员数据</source>
        <translation>Person's data</translation>
    </message>
    <message>
        <source>人员列表</source>
        <translation>Persons</translation>
    </message>
    <message>
        <source>请输入姓名或编号查询,支持按姓氏模糊搜索</source>
        <translation>Name, number or start of a surname</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>操作医师姓名</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>【测量结果】</source>
        <translation>[Results]</translation>
    </message>
    <message>
        <source>开始主控测试</source>
        <translation>Start PC test</translation>
    </message>
    <message>
        <source>停止主控测试</source>
        <translation>Stop PC test</translation>
    </message>
    <message>
        <source>打印报告</source>
        <translation>Print report</translation>
    </message>
    <message>
        <source>&lt;font color='grey'&gt;* 姓名&lt;/font&gt;</source>
        <translation>&lt;font color='grey'&gt;* Name&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color='grey'&gt;* 身高&lt;/font&gt;</source>
        <translation>&lt;font color='grey'&gt;* Height&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color='grey'&gt;* 出生年月日&lt;/font&gt;</source>
        <translation>&lt;font color='grey'&gt;* Date of birth&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color='grey'&gt;* 性别&lt;/font&gt;</source>
        <translation>&lt;font color='grey'&gt;* Sex&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color='grey'&gt;衣服重量&lt;/font&gt;</source>
        <translation>&lt;font color='grey'&gt;Clothes weight&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color='red'&gt;*&lt;/font&gt; 出生年月日</source>
        <translation>&lt;font color='red'&gt;*&lt;/font&gt; Date of birth</translation>
    </message>
    <message>
        <source>刷新列表:</source>
        <translation>Refresh list:</translation>
    </message>
    <message>
        <source>当前在主控测试状态,无法刷新列表,请先完成测试或停止主控</source>
        <translation>A PC-controlled test is running; finish or stop it before refreshing the list</translation>
    </message>
    <message>
        <source>软件模式不正确,请重启软件</source>
        <translation>The program is in an unexpected mode; please restart it</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>查询验证失败,该数据存在问题,建议直接删除</source>
        <translation>This result could not be read; it is damaged and is best deleted</translation>
    </message>
    <message>
        <source>操作医师姓名设置</source>
        <translation>Operator name</translation>
    </message>
    <message>
        <source>操作医师修改成功！</source>
        <translation>Operator name saved!</translation>
    </message>
    <message>
        <source>用户编号</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>体重控制(kg)</source>
        <translation>Weight control(kg)</translation>
    </message>
    <message>
        <source>体重控制(lb)</source>
        <translation>Weight control(lb)</translation>
    </message>
    <message>
        <source>肌肉(kg)</source>
        <translation>Muscle(kg)</translation>
    </message>
    <message>
        <source>肌肉(lb)</source>
        <translation>Muscle(lb)</translation>
    </message>
    <message>
        <source>测试序号</source>
        <translation>Test ID</translation>
    </message>
    <message>
        <source>去脂体重(kg)</source>
        <translation>Fat-free mass(kg)</translation>
    </message>
    <message>
        <source>去脂体重(lb)</source>
        <translation>Fat-free mass(lb)</translation>
    </message>
    <message>
        <source>骨质(kg)</source>
        <translation>Bone(kg)</translation>
    </message>
    <message>
        <source>骨质(lb)</source>
        <translation>Bone(lb)</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>身体年龄</source>
        <translation>Body age</translation>
    </message>
    <message>
        <source>BMI</source>
        <translation>BMI</translation>
    </message>
    <message>
        <source>健康评分</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>基础代谢(kcal)</source>
        <translation>BMR(kcal)</translation>
    </message>
    <message>
        <source>身高(cm)</source>
        <translation>Height(cm)</translation>
    </message>
    <message>
        <source>总水分(kg)</source>
        <translation>Total water(kg)</translation>
    </message>
    <message>
        <source>总水分(lb)</source>
        <translation>Total water(lb)</translation>
    </message>
    <message>
        <source>内脏脂肪指数</source>
        <translation>Visceral fat index</translation>
    </message>
    <message>
        <source>测试日期</source>
        <translation>Test date</translation>
    </message>
    <message>
        <source>脂肪(kg)</source>
        <translation>Fat(kg)</translation>
    </message>
    <message>
        <source>脂肪(lb)</source>
        <translation>Fat(lb)</translation>
    </message>
    <message>
        <source>腰臀比</source>
        <translation>Waist-hip ratio</translation>
    </message>
    <message>
        <source>体重(kg)</source>
        <translation>Weight(kg)</translation>
    </message>
    <message>
        <source>体重(lb)</source>
        <translation>Weight(lb)</translation>
    </message>
    <message>
        <source>体脂率(%)</source>
        <translation>Body fat(%)</translation>
    </message>
    <message>
        <source>骨骼肌(kg)</source>
        <translation>Skeletal muscle(kg)</translation>
    </message>
    <message>
        <source>骨骼肌(lb)</source>
        <translation>Skeletal muscle(lb)</translation>
    </message>
    <message>
        <source>目标体重(kg)</source>
        <translation>Target weight(kg)</translation>
    </message>
    <message>
        <source>目标体重(lb)</source>
        <translation>Target weight(lb)</translation>
    </message>
    <message>
        <source>蛋白质(kg)</source>
        <translation>Protein(kg)</translation>
    </message>
    <message>
        <source>蛋白质(lb)</source>
        <translation>Protein(lb)</translation>
    </message>
    <message>
        <source>体型判定</source>
        <translation>Body type</translation>
    </message>
    <message>
        <source>取消添加</source>
        <translation>Cancel adding</translation>
    </message>
    <message>
        <source>&lt;font color='red'&gt;*&lt;/font&gt; 编号</source>
        <translation>&lt;font color='red'&gt;*&lt;/font&gt; Number</translation>
    </message>
    <message>
        <source>正在测试中,禁止修改人员</source>
        <translation>A test is running; persons cannot be changed now</translation>
    </message>
    <message>
        <source>增加标识错误!</source>
        <translation>Unexpected form mode!</translation>
    </message>
    <message>
        <source>新建人员</source>
        <translation>New person</translation>
    </message>
    <message>
        <source>性别未填写!</source>
        <translation>Please choose the sex!</translation>
    </message>
    <message>
        <source>出生年份不正确!</source>
        <translation>The birth year is not valid!</translation>
    </message>
    <message>
        <source>姓名不得为空!</source>
        <translation>The name must not be empty!</translation>
    </message>
    <message>
        <source>用户编号不得为空!</source>
        <translation>The number must not be empty!</translation>
    </message>
    <message>
        <source>身高不得为空!</source>
        <translation>The height must not be empty!</translation>
    </message>
    <message>
        <source>身高不在正常范围内!</source>
        <translation>The height is out of range!</translation>
    </message>
    <message>
        <source>用户编号重复!请更换编号</source>
        <translation>This number exists already; please choose another</translation>
    </message>
    <message>
        <source>请先点击“添加人员+”!</source>
        <translation>Please click "Add person" first!</translation>
    </message>
    <message>
        <source>数据已更新!</source>
        <translation>Data updated!</translation>
    </message>
    <message>
        <source>用户编号不得超过32个字符!</source>
        <translation>The number must not be longer than 32 characters!</translation>
    </message>
    <message>
        <source>用户编号不能含有空格或字符 # * / \ : ? " &lt; &gt; |</source>
        <translation>The number must not contain blanks or the characters # * / \ : ? " &lt; &gt; |</translation>
    </message>
    <message>
        <source>远程人员表的名称“%1”不可用</source>
        <translation>The remote person table name “%1” cannot be used</translation>
    </message>
    <message>
        <source>远程库也没有此人</source>
        <translation>Not found in the remote database either</translation>
    </message>
    <message>
        <source>没有身高</source>
        <translation>No height</translation>
    </message>
    <message>
        <source>将远程人员插入本地</source>
        <translation>Person copied from the remote database</translation>
    </message>
    <message>
        <source>编号%1已在本地存在,未插入</source>
        <translation>Number %1 exists locally already; not added</translation>
    </message>
    <message>
        <source>远程人员插入本地失败: %1</source>
        <translation>Could not copy the remote person: %1</translation>
    </message>
    <message>
        <source>人员查询服务器的回答无法识别</source>
        <translation>The person lookup server's answer was not understood</translation>
    </message>
    <message>
        <source>人员已存入本地数据库</source>
        <translation>Person saved to the local database</translation>
    </message>
    <message>
        <source>云端人员新增失败: %1</source>
        <translation>Could not add the person from the server: %1</translation>
    </message>
    <message>
        <source>请先点击添加人员</source>
        <translation>Please click "Add person" first</translation>
    </message>
    <message>
        <source>资源文件</source>
        <translation>Card reader files</translation>
    </message>
    <message>
        <source>Termb.dll未加载！</source>
        <translation>Termb.dll is not loaded!</translation>
    </message>
    <message>
        <source>读卡器程序不完整,缺少: %1</source>
        <translation>The card reader software is incomplete; missing: %1</translation>
    </message>
    <message>
        <source>身份证</source>
        <translation>ID card</translation>
    </message>
    <message>
        <source>读取身份证失败，请重新放置后再次读取！</source>
        <translation>Could not read the ID card; place it on the reader again and retry!</translation>
    </message>
    <message>
        <source>未连接身份证读卡器！</source>
        <translation>No ID card reader connected!</translation>
    </message>
    <message>
        <source>数据库备份</source>
        <translation>Database backup</translation>
    </message>
    <message>
        <source>数据库备份成功,信息已保存在%1!</source>
        <translation>Database backed up to %1!</translation>
    </message>
    <message>
        <source>数据库备份失败!</source>
        <translation>Database backup failed!</translation>
    </message>
    <message>
        <source>使用说明</source>
        <translation>User guide</translation>
    </message>
    <message>
        <source>网口断开,请检查网口状态</source>
        <translation>Network link lost; check the network connection</translation>
    </message>
    <message>
        <source>没有找到串口</source>
        <translation>No serial port found</translation>
    </message>
    <message>
        <source>串口打开出错!</source>
        <translation>Could not open the serial port!</translation>
    </message>
    <message>
        <source>串口已打开</source>
        <translation>Serial port open</translation>
    </message>
    <message>
        <source>正在连接中,请稍等……</source>
        <translation>Connecting, please wait…</translation>
    </message>
    <message>
        <source>正在停止主控</source>
        <translation>Stopping PC control</translation>
    </message>
    <message>
        <source>已断开,停止接收仪器信号</source>
        <translation>Disconnected; no longer receiving from the instrument</translation>
    </message>
    <message>
        <source>HostLookupState</source>
        <translation>Looking up host</translation>
    </message>
    <message>
        <source>正在连接仪器网口</source>
        <translation>Connecting to the instrument</translation>
    </message>
    <message>
        <source>已打开网口</source>
        <translation>Network port open</translation>
    </message>
    <message>
        <source>BoundState</source>
        <translation>Bound</translation>
    </message>
    <message>
        <source>ListeningState</source>
        <translation>Listening</translation>
    </message>
    <message>
        <source>正在断开</source>
        <translation>Disconnecting</translation>
    </message>
    <message>
        <source>Unknown State</source>
        <translation>Unknown state</translation>
    </message>
    <message>
        <source>仪器未连接</source>
        <translation>Instrument not connected</translation>
    </message>
    <message>
        <source>体成分仪正常待机,型号:</source>
        <translation>Instrument ready, model:</translation>
    </message>
    <message>
        <source>主控已取消</source>
        <translation>PC control ended</translation>
    </message>
    <message>
        <source>准备接收下一条数据</source>
        <translation>Ready for the next record</translation>
    </message>
    <message>
        <source>数据接收完毕</source>
        <translation>Data received</translation>
    </message>
    <message>
        <source>测完取消主控(除K3外</source>
        <translation>End PC control after the test (except K3</translation>
    </message>
    <message>
        <source>体成分仪已进入主控状态</source>
        <translation>Instrument is under PC control</translation>
    </message>
    <message>
        <source>仪器收到个人信息</source>
        <translation>Instrument received the person details</translation>
    </message>
    <message>
        <source>开始测试</source>
        <translation>Start test</translation>
    </message>
    <message>
        <source>体重已得到</source>
        <translation>Weight measured</translation>
    </message>
    <message>
        <source>非主控模式,体重已得到</source>
        <translation>Not under PC control; weight measured</translation>
    </message>
    <message>
        <source>体重测量出错</source>
        <translation>Weight measurement error</translation>
    </message>
    <message>
        <source>正在测试中</source>
        <translation>Test running</translation>
    </message>
    <message>
        <source>测试完毕,有新数据</source>
        <translation>Test finished; new data</translation>
    </message>
    <message>
        <source>测量出错</source>
        <translation>Measurement error</translation>
    </message>
    <message>
        <source>正在查询数据</source>
        <translation>Querying data</translation>
    </message>
    <message>
        <source>查询完成,没有新数据</source>
        <translation>Query finished; no new data</translation>
    </message>
    <message>
        <source>体成分仪数据查询完成</source>
        <translation>Instrument data query finished</translation>
    </message>
    <message>
        <source>体成分仪查询出错</source>
        <translation>Instrument query failed</translation>
    </message>
    <message>
        <source>收到个人信息数据</source>
        <translation>Personal data received</translation>
    </message>
    <message>
        <source>收到全身成分数据</source>
        <translation>Whole-body data received</translation>
    </message>
    <message>
        <source>收到节段数据</source>
        <translation>Segment data received</translation>
    </message>
    <message>
        <source>收到通道阻抗数据</source>
        <translation>Channel impedance data received</translation>
    </message>
    <message>
        <source>收到节段阻抗数据 </source>
        <translation>Segment impedance data received </translation>
    </message>
    <message>
        <source>测完取消主控</source>
        <translation>End PC control after the test</translation>
    </message>
    <message>
        <source>收到结果标识</source>
        <translation>Result flag received</translation>
    </message>
    <message>
        <source>传输批量</source>
        <translation>Batch transfer</translation>
    </message>
    <message>
        <source>成分仪拒绝传输数据,请修改分析仪状态或重启仪器</source>
        <translation>The instrument refused the transfer; change its state or restart it</translation>
    </message>
    <message>
        <source>可以传输批量数据共有</source>
        <translation>Records ready for transfer:</translation>
    </message>
    <message>
        <source>条</source>
        <translation>.</translation>
    </message>
    <message>
        <source>体成分仪已进入主控模式,发送人员信息</source>
        <translation>Instrument is in PC control mode; sending the person details</translation>
    </message>
    <message>
        <source>体重测试失败,自动退出主控模式</source>
        <translation>Weight measurement failed; PC control mode ended</translation>
    </message>
    <message>
        <source>已测试完,发出-取消主控命令</source>
        <translation>Test finished; sent the command to end PC control</translation>
    </message>
    <message>
        <source>已测试完成</source>
        <translation>Test finished</translation>
    </message>
    <message>
        <source>已测试完,主控下空闲</source>
        <translation>Test finished; idle under PC control</translation>
    </message>
    <message>
        <source>体成分仪正在测量体重</source>
        <translation>Instrument is measuring weight</translation>
    </message>
    <message>
        <source>体重测量完毕</source>
        <translation>Weight measurement finished</translation>
    </message>
    <message>
        <source>正在测量体成分</source>
        <translation>Measuring body composition</translation>
    </message>
    <message>
        <source>测试完毕,有新数据尚未读取</source>
        <translation>Test finished; new data not yet read</translation>
    </message>
    <message>
        <source>数据查询完毕,有数据可传输</source>
        <translation>Query finished; data ready for transfer</translation>
    </message>
    <message>
        <source>体重测量失败</source>
        <translation>Weight measurement failed</translation>
    </message>
    <message>
        <source>体成分测量失败</source>
        <translation>Body composition measurement failed</translation>
    </message>
    <message>
        <source>其他情况</source>
        <translation>Other state</translation>
    </message>
    <message>
        <source>进入主控模式失败</source>
        <translation>Could not enter PC control mode</translation>
    </message>
    <message>
        <source>主控取消失败</source>
        <translation>Could not end PC control</translation>
    </message>
    <message>
        <source>成功接收测试者信息</source>
        <translation>Person details received</translation>
    </message>
    <message>
        <source>重复接收测试者信息失败</source>
        <translation>Person details not received again</translation>
    </message>
    <message>
        <source>无信号</source>
        <translation>No signal</translation>
    </message>
    <message>
        <source>人员信息有误</source>
        <translation>The person details are wrong</translation>
    </message>
    <message>
        <source>人员信息</source>
        <translation>Person details</translation>
    </message>
    <message>
        <source>主控测试:</source>
        <translation>PC test:</translation>
    </message>
    <message>
        <source>体重测试中，需要等待30秒主控测试失败后,自动退出主控</source>
        <translation>Weight measurement in progress; PC control ends by itself if the test fails within 30 seconds</translation>
    </message>
    <message>
        <source>主控测试状态</source>
        <translation>PC test state</translation>
    </message>
    <message>
        <source>请先选择接受测试的人员</source>
        <translation>Please choose the person to test first</translation>
    </message>
    <message>
        <source>当前在新增人员状态,无法开始主控,请先保存人员信息或关闭添加模式</source>
        <translation>A person is being added; save the person or cancel adding before starting the PC test</translation>
    </message>
    <message>
        <source>请检查仪器连接</source>
        <translation>Please check the instrument connection</translation>
    </message>
    <message>
        <source>检查个人信息输入是否完整</source>
        <translation>Check that the person details are complete</translation>
    </message>
    <message>
        <source>没有身高信息,无法测试</source>
        <translation>No height given; the test cannot start</translation>
    </message>
    <message>
        <source>请选择性别</source>
        <translation>Please choose the sex</translation>
    </message>
    <message>
        <source>该ID号人员的姓名信息,与数据库信息不符,请查证并保存人员后再开始主控</source>
        <translation>The name differs from the saved person with this number; check and save the person before starting the PC test</translation>
    </message>
    <message>
        <source>该ID号人员的性别信息,与数据库信息不符,请查证并保存人员后再开始主控</source>
        <translation>The sex differs from the saved person with this number; check and save the person before starting the PC test</translation>
    </message>
    <message>
        <source>该ID号人员的生日信息,与数据库信息不符,请查证并保存人员后再开始主控</source>
        <translation>The date of birth differs from the saved person with this number; check and save the person before starting the PC test</translation>
    </message>
    <message>
        <source>该ID号人员的身高信息,与数据库信息不符,请查证并保存人员后再开始主控</source>
        <translation>The height differs from the saved person with this number; check and save the person before starting the PC test</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>网络连接异常!</source>
        <translation>Network connection problem!</translation>
    </message>
    <message>
        <source>当前在新增人员状态,无法停止主控,请先保存人员信息或关闭添加模式</source>
        <translation>A person is being added; save the person or cancel adding before stopping the PC test</translation>
    </message>
    <message>
        <source>测试结果</source>
        <translation>Test result</translation>
    </message>
    <message>
        <source>批量传输</source>
        <translation>Batch transfer</translation>
    </message>
    <message>
        <source>仪器请进入查询界面，输入编号范围查询</source>
        <translation>Open the query screen on the instrument and enter a number range</translation>
    </message>
    <message>
        <source>仪器请返回首页，软件上按采集时间传输或选择全部数据</source>
        <translation>Return the instrument to its home screen, then transfer by collection period or choose All data here</translation>
    </message>
    <message>
        <source>仪器正在查询全部数据</source>
        <translation>Instrument is querying all data</translation>
    </message>
    <message>
        <source>报告显示</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>没有测试数据！</source>
        <translation>No test data!</translation>
    </message>
    <message>
        <source>仪器没有应答,请检查仪器和连接</source>
        <translation>The instrument does not answer; check the instrument and the connection</translation>
    </message>
    <message>
        <source>主控测试</source>
        <translation>PC test</translation>
    </message>
    <message>
        <source>仪器没有应答,主控测试已结束,本次测试结果未保存。</source>
        <translation>The instrument does not answer. The PC-controlled test has ended; its result was not stored.</translation>
    </message>
    <message>
        <source>仪器没有应答</source>
        <translation>The instrument does not answer</translation>
    </message>
    <message>
        <source>与仪器的连接已断开</source>
        <translation>The connection to the instrument was lost</translation>
    </message>
    <message>
        <source>该人员编号无法发送给仪器(为空、含有“#”或过长),请修改人员编号并保存后再开始主控</source>
        <translation>This person number cannot be sent to the instrument (empty, containing "#" or too long); change the person number and save before starting the PC test</translation>
    </message>
    <message>
        <source>出生年份晚于今年,请修改出生日期并保存后再开始主控</source>
        <translation>The year of birth is after this year; correct the date of birth and save before starting the PC test</translation>
    </message>
    <message>
        <source>仪器拒绝了人员信息(重复接收),主控测试已结束,请重新开始主控测试。</source>
        <translation>The instrument refused the person data (received twice); the PC test has ended. Please start the PC test again.</translation>
    </message>
    <message>
        <source>人员信息有误:仪器拒绝了人员信息,主控测试已结束。请检查人员编号、性别、出生日期和身高,保存后重新开始主控测试。</source>
        <translation>Person data wrong: the instrument refused the person data and the PC test has ended. Check the person number, sex, date of birth and height, save, and start the PC test again.</translation>
    </message>
    <message>
        <source>出生年份不是数字!</source>
        <translation>The year of birth is not a number!</translation>
    </message>
    <message>
        <source>出生年份不得早于1900年!</source>
        <translation>The year of birth must not be before 1900!</translation>
    </message>
    <message>
        <source>出生年份不得晚于今年!</source>
        <translation>The year of birth must not be after this year!</translation>
    </message>
    <message>
        <source>出生日期不存在!</source>
        <translation>The date of birth does not exist!</translation>
    </message>
    <message>
        <source>身高不是数字!</source>
        <translation>The height is not a number!</translation>
    </message>
    <message>
        <source>数据库已损坏</source>
        <translation>Database damaged</translation>
    </message>
    <message>
        <source>指标</source>
        <translation>Indicator</translation>
    </message>
    <message>
        <source>测量数据</source>
        <translation>Measured value</translation>
    </message>
    <message>
        <source>操作医师姓名没有保存:%1</source>
        <translation>The operator's name was not saved: %1</translation>
    </message>
    <message>
        <source>人员“%1”没有保存:%2</source>
        <translation>Person “%1” was not saved: %2</translation>
    </message>
    <message>
        <source>人员“%1”的修改没有保存:%2</source>
        <translation>The changes to person “%1” were not saved: %2</translation>
    </message>
    <message>
        <source>人体成分测量与管理系统</source>
        <translation>Body Composition Measurement and Management</translation>
    </message>
    <message>
        <source>版本 %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>请选择现有用户!</source>
        <translation>Please choose an existing user!</translation>
    </message>
    <message>
        <source>当前用户无数据!</source>
        <translation>This user has no results!</translation>
    </message>
    <message>
        <source>营养建议</source>
        <translation>Nutritional advice</translation>
    </message>
    <message>
        <source>请先选择人员！</source>
        <translation>Please select a person first!</translation>
    </message>
    <message>
        <source>仅适用于成年人！</source>
        <translation>For adults only!</translation>
    </message>
    <message>
        <source>没有测试数据，无法出具建议！</source>
        <translation>No test data: no advice can be given!</translation>
    </message>
    <message>
        <source>底图导入失败！</source>
        <translation>The background picture could not be loaded!</translation>
    </message>
    <message>
        <source>%1保存失败</source>
        <translation>%1 could not be saved</translation>
    </message>
    <message>
        <source>营养建议报告</source>
        <translation>Nutritional advice report</translation>
    </message>
    <message>
        <source>运动建议报告</source>
        <translation>Fitness advice report</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>没有可打印的建议报告。</source>
        <translation>There is no advice report to print.</translation>
    </message>
    <message>
        <source>人员数据</source>
        <translation>Person's results</translation>
    </message>
    <message>
        <source>您还没有选择人员!</source>
        <translation>No person has been selected!</translation>
    </message>
    <message>
        <source>膳食计划</source>
        <translation>Diet plan</translation>
    </message>
    <message>
        <source>没有测试编号为%1的结果,不上传</source>
        <translation>There is no result with the test ID %1: nothing uploaded</translation>
    </message>
    <message>
        <source>结果%1无法读取,不上传:%2</source>
        <translation>The result %1 cannot be read, nothing uploaded: %2</translation>
    </message>
    <message>
        <source>出生年份未填写!</source>
        <translation>The birth year is not entered!</translation>
    </message>
    <message>
        <source>用户编号不能含有控制字符!</source>
        <translation>The person number must not contain control characters!</translation>
    </message>
    <message>
        <source>该人员没有出生年份,请输入出生年份并保存人员后再开始主控</source>
        <translation>This person has no year of birth; enter the year of birth and save the person before starting the PC test</translation>
    </message>
    <message>
        <source>仪器没有应答,仪器上的测试结果未能读取。请检查仪器和连接后点击“连接仪器”再次读取。</source>
        <translation>The instrument does not answer: the result of the test on the instrument could not be read. Check the instrument and the connection, then press Connect to read it.</translation>
    </message>
    <message>
        <source>仪器型号</source>
        <translation>Instrument model</translation>
    </message>
    <message>
        <source>仪器没有应答,仪器型号未能读取,测试结果无法保存。请检查仪器和连接后点击“连接仪器”。</source>
        <translation>The instrument does not answer: its model could not be read, so no result can be stored. Check the instrument and the connection, then press Connect.</translation>
    </message>
    <message>
        <source>体成分仪正常待机,型号未能读取</source>
        <translation>Instrument ready, model not read</translation>
    </message>
    <message>
        <source>与仪器的连接已断开,主控测试已结束,本次测试结果未保存。</source>
        <translation>The connection to the instrument was lost. The PC-controlled test has ended; its result was not stored.</translation>
    </message>
    <message>
        <source>仪器没有应答,仪器型号未能读取,主控测试已结束。请检查仪器和连接后点击“连接仪器”。</source>
        <translation>The instrument does not answer: its model could not be read, so the PC-controlled test has ended. Check the instrument and the connection, then press Connect.</translation>
    </message>
    <message>
        <source>与仪器的连接已断开,仪器上的测试结果未能读取。请检查仪器和连接后点击“连接仪器”再次读取。</source>
        <translation>The connection to the instrument was lost: the result of the test on the instrument could not be read. Check the instrument and the connection, then press Connect to read it.</translation>
    </message>
    <message>
        <source>仪器已退出主控模式,主控测试已结束,本次测试结果未保存。</source>
        <translation>The instrument has left PC control. The PC-controlled test has ended; its result was not stored.</translation>
    </message>
    <message>
        <source>人员信息已修改,尚未保存。是否保存?</source>
        <translation>The person's details were changed and are not saved yet. Save them?</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>设置无法读取:%1。软件使用默认设置;请关闭占用数据库的程序后重新启动软件。</source>
        <translation>The settings could not be read: %1. The program uses its default settings; close the program that holds the database and start the program again.</translation>
    </message>
    <message>
        <source>结果%1无法读取:%2。上面显示的不是这个结果,请稍后再选它。</source>
        <translation>Result %1 could not be read: %2. What is shown above is not this result; select it again in a moment.</translation>
    </message>
    <message>
        <source>出生日期不得晚于今天!</source>
        <translation>The date of birth cannot be later than today!</translation>
    </message>
    <message>
        <source>该人员的测量结果无法从数据库读出:%1</source>
        <translation>The results of this person could not be read from the database: %1</translation>
    </message>
    <message>
        <source>人员查询</source>
        <translation>Person search</translation>
    </message>
    <message>
        <source>人员信息无法从数据库读出,主控测试没有开始:%1</source>
        <translation>The person's details could not be read from the database, the PC-controlled test did not start: %1</translation>
    </message>
    <message>
        <source>人员查询没有进行:%1</source>
        <translation>The person lookup was not made: %1</translation>
    </message>
    <message>
        <source>该测量结果之前已保存(测试编号 %1),不再重复保存;已保存的结果现在无法读取:%2</source>
        <translation>This measurement was stored before (test number %1) and is not stored again; the stored result cannot be read now: %2</translation>
    </message>
    <message>
        <source>操作医师姓名已修改,尚未确定。是否保存?</source>
        <translation>The operator's name was changed and is not confirmed yet. Save it?</translation>
    </message>
    <message>
        <source>正在备份数据库,请稍候...</source>
        <translation>Backing up the database, please wait...</translation>
    </message>
    <message>
        <source>正在检查备份,请稍候...(%1 秒)</source>
        <translation>Checking the backup, please wait... (%1 s)</translation>
    </message>
    <message>
        <source>人员“%1”没有读出:%2</source>
        <translation>Person “%1” was not read: %2</translation>
    </message>
    <message>
        <source>备份中有 %1、%2,完整性检查通过。</source>
        <translation>The backup holds %1 and %2 and passed its integrity check.</translation>
    </message>
    <message numerus="yes">
        <source>%n 条测试结果</source>
        <translation>
            <numerusform>%n test result</numerusform>
            <numerusform>%n test results</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 位人员</source>
        <translation>
            <numerusform>%n person</numerusform>
            <numerusform>%n persons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1,批量传输已停止。已保存 %n 条记录,正在接收的记录未保存。请在仪器恢复连接后重新开始批量采集,已保存的记录不会重复保存。</source>
        <translation>
            <numerusform>%1. The batch transfer has stopped. %n record was stored; the record being received was not stored. Start the batch collection again once the instrument is connected; records already stored are not stored twice.</numerusform>
            <numerusform>%1. The batch transfer has stopped. %n records were stored; the record being received was not stored. Start the batch collection again once the instrument is connected; records already stored are not stored twice.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MappingForm</name>
    <message>
        <source>修改</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>源数据库人员表</source>
        <translation>Local person table</translation>
    </message>
    <message>
        <source>远程数据库人员表</source>
        <translation>Remote person table</translation>
    </message>
    <message>
        <source>源数据库人员表字段</source>
        <translation>Local person field</translation>
    </message>
    <message>
        <source>远程数据库人员表对应字段    </source>
        <translation>Remote column</translation>
    </message>
    <message>
        <source>源数据库表名</source>
        <translation>Local table</translation>
    </message>
    <message>
        <source>远程数据库表名   </source>
        <translation>Remote table</translation>
    </message>
    <message>
        <source>源数据库表字段</source>
        <translation>Local field</translation>
    </message>
    <message>
        <source>远程数据库表对应字段</source>
        <translation>Remote column</translation>
    </message>
    <message>
        <source>源数据库项目表</source>
        <translation>Local item</translation>
    </message>
    <message>
        <source>http post传输字段名</source>
        <translation>Key in the HTTP POST</translation>
    </message>
    <message>
        <source>远程数据库配置</source>
        <translation>Remote database setup</translation>
    </message>
    <message>
        <source>远程数据库参数信息已更新！重启软件后生效</source>
        <translation>The remote database settings are updated. They take effect after a restart.</translation>
    </message>
    <message>
        <source>tableModel:</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>数据库人员信息列表错误: %1</source>
        <translation>Person list error: %1</translation>
    </message>
    <message>
        <source>重新读取</source>
        <translation>Read again</translation>
    </message>
    <message>
        <source>保存的对应关系无法读取:%1。这里显示的不是保存的值,不能保存;请稍后按“重新读取”。</source>
        <translation>The stored mapping could not be read: %1. What is shown here is not what is stored and cannot be saved; press "Read again" in a moment.</translation>
    </message>
</context>
<context>
    <name>MappingForms</name>
    <message>
        <source>人员信息表格</source>
        <translation>Person table</translation>
    </message>
    <message>
        <source>单位信息</source>
        <translation>Site information</translation>
    </message>
    <message>
        <source>用户编号</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>生日</source>
        <translation>Birthday</translation>
    </message>
    <message>
        <source>身高</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>测量结果表</source>
        <translation>Result table</translation>
    </message>
    <message>
        <source>数据库编号</source>
        <translation>Database number</translation>
    </message>
    <message>
        <source>单位（科室）编码</source>
        <translation>Site (department) code</translation>
    </message>
    <message>
        <source>测试编号</source>
        <translation>Test ID</translation>
    </message>
    <message>
        <source>出生年</source>
        <translation>Birth year</translation>
    </message>
    <message>
        <source>测试日期</source>
        <translation>Test date</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Instrument model</translation>
    </message>
    <message>
        <source>体重</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>脂肪</source>
        <translation>Fat</translation>
    </message>
    <message>
        <source>骨质</source>
        <translation>Bone</translation>
    </message>
    <message>
        <source>蛋白质总量</source>
        <translation>Total protein</translation>
    </message>
    <message>
        <source>水分总量</source>
        <translation>Total water</translation>
    </message>
    <message>
        <source>细胞内液</source>
        <translation>Intracellular water</translation>
    </message>
    <message>
        <source>细胞外液</source>
        <translation>Extracellular water</translation>
    </message>
    <message>
        <source>肌肉总量</source>
        <translation>Total muscle</translation>
    </message>
    <message>
        <source>去脂体重</source>
        <translation>Fat-free mass</translation>
    </message>
    <message>
        <source>标准体重</source>
        <translation>Standard weight</translation>
    </message>
    <message>
        <source>体重控制</source>
        <translation>Weight control</translation>
    </message>
    <message>
        <source>脂肪控制</source>
        <translation>Fat control</translation>
    </message>
    <message>
        <source>肌肉控制</source>
        <translation>Muscle control</translation>
    </message>
    <message>
        <source>体脂率</source>
        <translation>Body fat rate</translation>
    </message>
    <message>
        <source>骨骼肌总量</source>
        <translation>Total skeletal muscle</translation>
    </message>
    <message>
        <source>体质指数</source>
        <translation>Body mass index</translation>
    </message>
    <message>
        <source>腰臀比</source>
        <translation>Waist-hip ratio</translation>
    </message>
    <message>
        <source>基础代谢率</source>
        <translation>Basal metabolic rate</translation>
    </message>
    <message>
        <source>全身水肿系数</source>
        <translation>Whole-body edema index</translation>
    </message>
    <message>
        <source>内脏脂肪系数</source>
        <translation>Visceral fat index</translation>
    </message>
    <message>
        <source>身体年龄</source>
        <translation>Body age</translation>
    </message>
    <message>
        <source>健康评分</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>身体形态</source>
        <translation>Body type</translation>
    </message>
    <message>
        <source>脂肪肝风险系数</source>
        <translation>Fatty liver risk index</translation>
    </message>
    <message>
        <source>躯干脂肪</source>
        <translation>Trunk fat</translation>
    </message>
    <message>
        <source>左上肢脂肪</source>
        <translation>Left arm fat</translation>
    </message>
    <message>
        <source>右上肢脂肪</source>
        <translation>Right arm fat</translation>
    </message>
    <message>
        <source>左下肢脂肪</source>
        <translation>Left leg fat</translation>
    </message>
    <message>
        <source>右下肢脂肪</source>
        <translation>Right leg fat</translation>
    </message>
    <message>
        <source>躯干肌肉</source>
        <translation>Trunk muscle</translation>
    </message>
    <message>
        <source>左上肢肌肉</source>
        <translation>Left arm muscle</translation>
    </message>
    <message>
        <source>右上肢肌肉</source>
        <translation>Right arm muscle</translation>
    </message>
    <message>
        <source>左下肢肌肉</source>
        <translation>Left leg muscle</translation>
    </message>
    <message>
        <source>右下肢肌肉</source>
        <translation>Right leg muscle</translation>
    </message>
    <message>
        <source>躯干骨质</source>
        <translation>Trunk bone</translation>
    </message>
    <message>
        <source>左上肢骨质</source>
        <translation>Left arm bone</translation>
    </message>
    <message>
        <source>右上肢骨质</source>
        <translation>Right arm bone</translation>
    </message>
    <message>
        <source>左下肢骨质</source>
        <translation>Left leg bone</translation>
    </message>
    <message>
        <source>右下肢骨质</source>
        <translation>Right leg bone</translation>
    </message>
    <message>
        <source>躯干去脂体重</source>
        <translation>Trunk fat-free mass</translation>
    </message>
    <message>
        <source>左上肢去脂体重</source>
        <translation>Left arm fat-free mass</translation>
    </message>
    <message>
        <source>右上肢去脂体重</source>
        <translation>Right arm fat-free mass</translation>
    </message>
    <message>
        <source>左下肢去脂体重</source>
        <translation>Left leg fat-free mass</translation>
    </message>
    <message>
        <source>右下肢去脂体重</source>
        <translation>Right leg fat-free mass</translation>
    </message>
    <message>
        <source>躯干总水分</source>
        <translation>Trunk total water</translation>
    </message>
    <message>
        <source>左上肢总水分</source>
        <translation>Left arm total water</translation>
    </message>
    <message>
        <source>右上肢总水分</source>
        <translation>Right arm total water</translation>
    </message>
    <message>
        <source>左下肢总水分</source>
        <translation>Left leg total water</translation>
    </message>
    <message>
        <source>右下肢总水分</source>
        <translation>Right leg total water</translation>
    </message>
    <message>
        <source>躯干细胞内液</source>
        <translation>Trunk intracellular water</translation>
    </message>
    <message>
        <source>左上肢细胞内液</source>
        <translation>Left arm intracellular water</translation>
    </message>
    <message>
        <source>右上肢细胞内液</source>
        <translation>Right arm intracellular water</translation>
    </message>
    <message>
        <source>左下肢细胞内液</source>
        <translation>Left leg intracellular water</translation>
    </message>
    <message>
        <source>右下肢细胞内液</source>
        <translation>Right leg intracellular water</translation>
    </message>
    <message>
        <source>躯干细胞外液</source>
        <translation>Trunk extracellular water</translation>
    </message>
    <message>
        <source>左上肢细胞外液</source>
        <translation>Left arm extracellular water</translation>
    </message>
    <message>
        <source>右上肢细胞外液</source>
        <translation>Right arm extracellular water</translation>
    </message>
    <message>
        <source>左下肢细胞外液</source>
        <translation>Left leg extracellular water</translation>
    </message>
    <message>
        <source>右下肢细胞外液</source>
        <translation>Right leg extracellular water</translation>
    </message>
    <message>
        <source>躯干水肿系数</source>
        <translation>Trunk edema index</translation>
    </message>
    <message>
        <source>左上肢水肿系数</source>
        <translation>Left arm edema index</translation>
    </message>
    <message>
        <source>右上肢水肿系数</source>
        <translation>Right arm edema index</translation>
    </message>
    <message>
        <source>左下肢水肿系数</source>
        <translation>Left leg edema index</translation>
    </message>
    <message>
        <source>右下肢水肿系数</source>
        <translation>Right leg edema index</translation>
    </message>
    <message>
        <source>躯干5kHz阻抗</source>
        <translation>Trunk 5 kHz impedance</translation>
    </message>
    <message>
        <source>左上肢5kHz阻抗</source>
        <translation>Left arm 5 kHz impedance</translation>
    </message>
    <message>
        <source>右上肢5kHz阻抗</source>
        <translation>Right arm 5 kHz impedance</translation>
    </message>
    <message>
        <source>左下肢5kHz阻抗</source>
        <translation>Left leg 5 kHz impedance</translation>
    </message>
    <message>
        <source>右下肢5kHz阻抗</source>
        <translation>Right leg 5 kHz impedance</translation>
    </message>
    <message>
        <source>躯干50kHz阻抗</source>
        <translation>Trunk 50 kHz impedance</translation>
    </message>
    <message>
        <source>左上肢50kHz阻抗</source>
        <translation>Left arm 50 kHz impedance</translation>
    </message>
    <message>
        <source>右上肢50kHz阻抗</source>
        <translation>Right arm 50 kHz impedance</translation>
    </message>
    <message>
        <source>左下肢50kHz阻抗</source>
        <translation>Left leg 50 kHz impedance</translation>
    </message>
    <message>
        <source>右下肢50kHz阻抗</source>
        <translation>Right leg 50 kHz impedance</translation>
    </message>
    <message>
        <source>躯干100kHz阻抗</source>
        <translation>Trunk 100 kHz impedance</translation>
    </message>
    <message>
        <source>左上肢100kHz阻抗</source>
        <translation>Left arm 100 kHz impedance</translation>
    </message>
    <message>
        <source>右上肢100kHz阻抗</source>
        <translation>Right arm 100 kHz impedance</translation>
    </message>
    <message>
        <source>左下肢100kHz阻抗</source>
        <translation>Left leg 100 kHz impedance</translation>
    </message>
    <message>
        <source>右下肢100kHz阻抗</source>
        <translation>Right leg 100 kHz impedance</translation>
    </message>
    <message>
        <source>躯干250kHz阻抗</source>
        <translation>Trunk 250 kHz impedance</translation>
    </message>
    <message>
        <source>左上肢250kHz阻抗</source>
        <translation>Left arm 250 kHz impedance</translation>
    </message>
    <message>
        <source>右上肢250kHz阻抗</source>
        <translation>Right arm 250 kHz impedance</translation>
    </message>
    <message>
        <source>左下肢250kHz阻抗</source>
        <translation>Left leg 250 kHz impedance</translation>
    </message>
    <message>
        <source>右下肢250kHz阻抗</source>
        <translation>Right leg 250 kHz impedance</translation>
    </message>
    <message>
        <source>躯干500kHz阻抗</source>
        <translation>Trunk 500 kHz impedance</translation>
    </message>
    <message>
        <source>左上肢500kHz阻抗</source>
        <translation>Left arm 500 kHz impedance</translation>
    </message>
    <message>
        <source>右上肢500kHz阻抗</source>
        <translation>Right arm 500 kHz impedance</translation>
    </message>
    <message>
        <source>左下肢500kHz阻抗</source>
        <translation>Left leg 500 kHz impedance</translation>
    </message>
    <message>
        <source>右下肢500kHz阻抗</source>
        <translation>Right leg 500 kHz impedance</translation>
    </message>
    <message>
        <source>1通道5khz阻抗</source>
        <translation>Channel 1 5 kHz impedance</translation>
    </message>
    <message>
        <source>2通道5khz阻抗</source>
        <translation>Channel 2 5 kHz impedance</translation>
    </message>
    <message>
        <source>3通道5khz阻抗</source>
        <translation>Channel 3 5 kHz impedance</translation>
    </message>
    <message>
        <source>4通道5khz阻抗</source>
        <translation>Channel 4 5 kHz impedance</translation>
    </message>
    <message>
        <source>5通道5khz阻抗</source>
        <translation>Channel 5 5 kHz impedance</translation>
    </message>
    <message>
        <source>6通道5khz阻抗</source>
        <translation>Channel 6 5 kHz impedance</translation>
    </message>
    <message>
        <source>1通道50khz阻抗</source>
        <translation>Channel 1 50 kHz impedance</translation>
    </message>
    <message>
        <source>2通道50khz阻抗</source>
        <translation>Channel 2 50 kHz impedance</translation>
    </message>
    <message>
        <source>3通道50khz阻抗</source>
        <translation>Channel 3 50 kHz impedance</translation>
    </message>
    <message>
        <source>4通道50khz阻抗</source>
        <translation>Channel 4 50 kHz impedance</translation>
    </message>
    <message>
        <source>5通道50khz阻抗</source>
        <translation>Channel 5 50 kHz impedance</translation>
    </message>
    <message>
        <source>6通道50khz阻抗</source>
        <translation>Channel 6 50 kHz impedance</translation>
    </message>
    <message>
        <source>1通道100khz阻抗</source>
        <translation>Channel 1 100 kHz impedance</translation>
    </message>
    <message>
        <source>2通道100khz阻抗</source>
        <translation>Channel 2 100 kHz impedance</translation>
    </message>
    <message>
        <source>3通道100khz阻抗</source>
        <translation>Channel 3 100 kHz impedance</translation>
    </message>
    <message>
        <source>4通道100khz阻抗</source>
        <translation>Channel 4 100 kHz impedance</translation>
    </message>
    <message>
        <source>5通道100khz阻抗</source>
        <translation>Channel 5 100 kHz impedance</translation>
    </message>
    <message>
        <source>6通道100khz阻抗</source>
        <translation>Channel 6 100 kHz impedance</translation>
    </message>
    <message>
        <source>1通道250khz阻抗</source>
        <translation>Channel 1 250 kHz impedance</translation>
    </message>
    <message>
        <source>2通道250khz阻抗</source>
        <translation>Channel 2 250 kHz impedance</translation>
    </message>
    <message>
        <source>3通道250khz阻抗</source>
        <translation>Channel 3 250 kHz impedance</translation>
    </message>
    <message>
        <source>4通道250khz阻抗</source>
        <translation>Channel 4 250 kHz impedance</translation>
    </message>
    <message>
        <source>5通道250khz阻抗</source>
        <translation>Channel 5 250 kHz impedance</translation>
    </message>
    <message>
        <source>6通道250khz阻抗</source>
        <translation>Channel 6 250 kHz impedance</translation>
    </message>
    <message>
        <source>1通道500khz阻抗</source>
        <translation>Channel 1 500 kHz impedance</translation>
    </message>
    <message>
        <source>2通道500khz阻抗</source>
        <translation>Channel 2 500 kHz impedance</translation>
    </message>
    <message>
        <source>3通道500khz阻抗</source>
        <translation>Channel 3 500 kHz impedance</translation>
    </message>
    <message>
        <source>4通道500khz阻抗</source>
        <translation>Channel 4 500 kHz impedance</translation>
    </message>
    <message>
        <source>5通道500khz阻抗</source>
        <translation>Channel 5 500 kHz impedance</translation>
    </message>
    <message>
        <source>6通道500khz阻抗</source>
        <translation>Channel 6 500 kHz impedance</translation>
    </message>
    <message>
        <source>四肢骨骼肌指数</source>
        <translation>Appendicular skeletal muscle index</translation>
    </message>
    <message>
        <source>可透析多余水分</source>
        <translation>Excess water for dialysis</translation>
    </message>
    <message>
        <source>干体重</source>
        <translation>Dry weight</translation>
    </message>
    <message>
        <source>诊断结论</source>
        <translation>Diagnosis</translation>
    </message>
    <message>
        <source>本地图片路径</source>
        <translation>Local picture path</translation>
    </message>
    <message>
        <source>操作医师姓名</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>体重上限</source>
        <translation>Upper limit of weight</translation>
    </message>
    <message>
        <source>体重下限</source>
        <translation>Lower limit of weight</translation>
    </message>
    <message>
        <source>总水上限</source>
        <translation>Upper limit of total water</translation>
    </message>
    <message>
        <source>总水下限</source>
        <translation>Lower limit of total water</translation>
    </message>
    <message>
        <source>细胞内液上限</source>
        <translation>Upper limit of intracellular water</translation>
    </message>
    <message>
        <source>细胞内液下限</source>
        <translation>Lower limit of intracellular water</translation>
    </message>
    <message>
        <source>细胞外液上限</source>
        <translation>Upper limit of extracellular water</translation>
    </message>
    <message>
        <source>细胞外液下限</source>
        <translation>Lower limit of extracellular water</translation>
    </message>
    <message>
        <source>水肿系数上限</source>
        <translation>Upper limit of oedema index</translation>
    </message>
    <message>
        <source>水肿系数下限</source>
        <translation>Lower limit of oedema index</translation>
    </message>
    <message>
        <source>蛋白质上限</source>
        <translation>Upper limit of protein</translation>
    </message>
    <message>
        <source>蛋白质下限</source>
        <translation>Lower limit of protein</translation>
    </message>
    <message>
        <source>骨质上限</source>
        <translation>Upper limit of bone</translation>
    </message>
    <message>
        <source>骨质下限</source>
        <translation>Lower limit of bone</translation>
    </message>
    <message>
        <source>脂肪上限</source>
        <translation>Upper limit of fat</translation>
    </message>
    <message>
        <source>脂肪下限</source>
        <translation>Lower limit of fat</translation>
    </message>
    <message>
        <source>体脂率上限</source>
        <translation>Upper limit of body fat percentage</translation>
    </message>
    <message>
        <source>体脂率下限</source>
        <translation>Lower limit of body fat percentage</translation>
    </message>
    <message>
        <source>肌肉上限</source>
        <translation>Upper limit of muscle</translation>
    </message>
    <message>
        <source>肌肉下限</source>
        <translation>Lower limit of muscle</translation>
    </message>
    <message>
        <source>骨骼肌上限</source>
        <translation>Upper limit of skeletal muscle</translation>
    </message>
    <message>
        <source>骨骼肌下限</source>
        <translation>Lower limit of skeletal muscle</translation>
    </message>
    <message>
        <source>体质指数上限</source>
        <translation>Upper limit of BMI</translation>
    </message>
    <message>
        <source>体质指数下限</source>
        <translation>Lower limit of BMI</translation>
    </message>
    <message>
        <source>腰臀比上限</source>
        <translation>Upper limit of waist-hip ratio</translation>
    </message>
    <message>
        <source>腰臀比下限</source>
        <translation>Lower limit of waist-hip ratio</translation>
    </message>
    <message>
        <source>Json类</source>
        <translation>JSON key</translation>
    </message>
    <message>
        <source>Json值</source>
        <translation>JSON value</translation>
    </message>
    <message>
        <source>体成分测量值字段标识</source>
        <translation>Key of the body composition values</translation>
    </message>
    <message>
        <source>单位编号</source>
        <translation>Site number</translation>
    </message>
    <message>
        <source>全身蛋白质总重量</source>
        <translation>Whole-body protein</translation>
    </message>
    <message>
        <source>全身水分总重量</source>
        <translation>Whole-body water</translation>
    </message>
    <message>
        <source>全身肌肉总量</source>
        <translation>Whole-body muscle</translation>
    </message>
    <message>
        <source>理想标准体重</source>
        <translation>Ideal standard weight</translation>
    </message>
    <message>
        <source>主治医生姓名</source>
        <translation>Attending physician</translation>
    </message>
    <message>
        <source>主要测量值</source>
        <translation>Main measured values</translation>
    </message>
</context>
<context>
    <name>PaintArea</name>
    <message>
        <source>医师：</source>
        <translation>Physician:</translation>
    </message>
    <message>
        <source>脂肪肝风险度 </source>
        <translation>Fatty liver risk </translation>
    </message>
    <message>
        <source>正常范围(左右相同)</source>
        <translation>Normal range (same left and right)</translation>
    </message>
    <message>
        <source>四肢骨骼肌指数(ASMI): </source>
        <translation>Appendicular skeletal muscle index (ASMI): </translation>
    </message>
    <message>
        <source>正常范围[ &gt; 7.0 ]</source>
        <translation>Normal range[ &gt; 7.0 ]</translation>
    </message>
    <message>
        <source>正常范围[ &gt; 5.7 ]</source>
        <translation>Normal range[ &gt; 5.7 ]</translation>
    </message>
    <message>
        <source>人体成分曲线</source>
        <translation>Body composition</translation>
    </message>
    <message>
        <source>体脂率%</source>
        <translation>Body fat %</translation>
    </message>
    <message>
        <source>体重</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>水</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>脂肪</source>
        <translation>Fat</translation>
    </message>
    <message>
        <source>蛋白质</source>
        <translation>Protein</translation>
    </message>
    <message>
        <source>肌肉</source>
        <translation>Muscle</translation>
    </message>
    <message>
        <source>脂肪%</source>
        <translation>Fat %</translation>
    </message>
    <message>
        <source>曲线图</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>报告无法从数据库读出:%1。报告上不显示保存的数值;请稍后按“重新读取”。</source>
        <translation>The report could not be read from the database: %1. No stored value is shown on it; press "Read again" in a moment.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>单位识别码</source>
        <translation>Site ID</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>出生年</source>
        <translation>Birth year</translation>
    </message>
    <message>
        <source>出生月</source>
        <translation>Birth month</translation>
    </message>
    <message>
        <source>出生日</source>
        <translation>Birth day</translation>
    </message>
    <message>
        <source>身高</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>仪器型号</source>
        <translation>Instrument model</translation>
    </message>
    <message>
        <source>测试编号</source>
        <translation>Test ID</translation>
    </message>
    <message>
        <source>用户编号</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <source>身高(cm)</source>
        <translation>Height(cm)</translation>
    </message>
    <message>
        <source>测试日期</source>
        <translation>Test date</translation>
    </message>
    <message>
        <source>脂肪(kg)</source>
        <translation>Fat(kg)</translation>
    </message>
    <message>
        <source>骨质(kg)</source>
        <translation>Bone(kg)</translation>
    </message>
    <message>
        <source>蛋白质(kg)</source>
        <translation>Protein(kg)</translation>
    </message>
    <message>
        <source>总水分(kg)</source>
        <translation>Total water(kg)</translation>
    </message>
    <message>
        <source>细胞内液</source>
        <translation>Intracellular water</translation>
    </message>
    <message>
        <source>细胞外液</source>
        <translation>Extracellular water</translation>
    </message>
    <message>
        <source>肌肉</source>
        <translation>Muscle</translation>
    </message>
    <message>
        <source>去脂体重</source>
        <translation>Fat-free mass</translation>
    </message>
    <message>
        <source>体重(kg)</source>
        <translation>Weight(kg)</translation>
    </message>
    <message>
        <source>标准体重(kg)</source>
        <translation>Standard weight(kg)</translation>
    </message>
    <message>
        <source>体重控制(kg)</source>
        <translation>Weight control(kg)</translation>
    </message>
    <message>
        <source>脂肪控制</source>
        <translation>Fat control</translation>
    </message>
    <message>
        <source>肌肉控制</source>
        <translation>Muscle control</translation>
    </message>
    <message>
        <source>体脂率(%)</source>
        <translation>Body fat(%)</translation>
    </message>
    <message>
        <source>骨骼肌</source>
        <translation>Skeletal muscle</translation>
    </message>
    <message>
        <source>体质指数(BMI)</source>
        <translation>Body mass index(BMI)</translation>
    </message>
    <message>
        <source>腰臀比</source>
        <translation>Waist-hip ratio</translation>
    </message>
    <message>
        <source>基础代谢</source>
        <translation>Basal metabolic rate</translation>
    </message>
    <message>
        <source>全身水肿系数</source>
        <translation>Whole-body edema index</translation>
    </message>
    <message>
        <source>内脏脂肪指数</source>
        <translation>Visceral fat index</translation>
    </message>
    <message>
        <source>皮下脂肪</source>
        <translation>Subcutaneous fat</translation>
    </message>
    <message>
        <source>身体年龄</source>
        <translation>Body age</translation>
    </message>
    <message>
        <source>健康评分</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>体型判定</source>
        <translation>Body type</translation>
    </message>
    <message>
        <source>脂肪肝风险系数</source>
        <translation>Fatty liver risk index</translation>
    </message>
    <message>
        <source>四肢骨骼肌指数</source>
        <translation>Appendicular skeletal muscle index</translation>
    </message>
    <message>
        <source>躯干脂肪</source>
        <translation>Trunk fat</translation>
    </message>
    <message>
        <source>躯干肌肉</source>
        <translation>Trunk muscle</translation>
    </message>
    <message>
        <source>躯干骨质</source>
        <translation>Trunk bone</translation>
    </message>
    <message>
        <source>躯干总水分</source>
        <translation>Trunk total water</translation>
    </message>
    <message>
        <source>躯干去脂体重</source>
        <translation>Trunk fat-free mass</translation>
    </message>
    <message>
        <source>左上肢脂肪</source>
        <translation>Left arm fat</translation>
    </message>
    <message>
        <source>左上肢肌肉</source>
        <translation>Left arm muscle</translation>
    </message>
    <message>
        <source>左上肢骨质</source>
        <translation>Left arm bone</translation>
    </message>
    <message>
        <source>左上肢总水分</source>
        <translation>Left arm total water</translation>
    </message>
    <message>
        <source>左上肢去脂体重</source>
        <translation>Left arm fat-free mass</translation>
    </message>
    <message>
        <source>右上肢脂肪</source>
        <translation>Right arm fat</translation>
    </message>
    <message>
        <source>右上肢肌肉</source>
        <translation>Right arm muscle</translation>
    </message>
    <message>
        <source>右上肢骨质</source>
        <translation>Right arm bone</translation>
    </message>
    <message>
        <source>右上肢总水分</source>
        <translation>Right arm total water</translation>
    </message>
    <message>
        <source>右上肢去脂体重</source>
        <translation>Right arm fat-free mass</translation>
    </message>
    <message>
        <source>左下肢脂肪</source>
        <translation>Left leg fat</translation>
    </message>
    <message>
        <source>左下肢肌肉</source>
        <translation>Left leg muscle</translation>
    </message>
    <message>
        <source>左下肢骨质</source>
        <translation>Left leg bone</translation>
    </message>
    <message>
        <source>左下肢总水分</source>
        <translation>Left leg total water</translation>
    </message>
    <message>
        <source>左下肢去脂体重</source>
        <translation>Left leg fat-free mass</translation>
    </message>
    <message>
        <source>右下肢脂肪</source>
        <translation>Right leg fat</translation>
    </message>
    <message>
        <source>右下肢肌肉</source>
        <translation>Right leg muscle</translation>
    </message>
    <message>
        <source>右下肢骨质</source>
        <translation>Right leg bone</translation>
    </message>
    <message>
        <source>右下肢总水分</source>
        <translation>Right leg total water</translation>
    </message>
    <message>
        <source>右下肢去脂体重</source>
        <translation>Right leg fat-free mass</translation>
    </message>
    <message>
        <source>左上肢水肿系数</source>
        <translation>Left arm edema index</translation>
    </message>
    <message>
        <source>右上肢水肿系数</source>
        <translation>Right arm edema index</translation>
    </message>
    <message>
        <source>躯干水肿系数</source>
        <translation>Trunk edema index</translation>
    </message>
    <message>
        <source>左下肢水肿系数</source>
        <translation>Left leg edema index</translation>
    </message>
    <message>
        <source>右下肢水肿系数</source>
        <translation>Right leg edema index</translation>
    </message>
    <message>
        <source>左上肢细胞内液</source>
        <translation>Left arm intracellular water</translation>
    </message>
    <message>
        <source>右上肢细胞内液</source>
        <translation>Right arm intracellular water</translation>
    </message>
    <message>
        <source>躯干细胞内液</source>
        <translation>Trunk intracellular water</translation>
    </message>
    <message>
        <source>左下肢细胞内液</source>
        <translation>Left leg intracellular water</translation>
    </message>
    <message>
        <source>右下肢细胞内液</source>
        <translation>Right leg intracellular water</translation>
    </message>
    <message>
        <source>左上肢细胞外液</source>
        <translation>Left arm extracellular water</translation>
    </message>
    <message>
        <source>右上肢细胞外液</source>
        <translation>Right arm extracellular water</translation>
    </message>
    <message>
        <source>躯干细胞外液</source>
        <translation>Trunk extracellular water</translation>
    </message>
    <message>
        <source>左下肢细胞外液</source>
        <translation>Left leg extracellular water</translation>
    </message>
    <message>
        <source>右下肢细胞外液</source>
        <translation>Right leg extracellular water</translation>
    </message>
    <message>
        <source>多余水分OH</source>
        <translation>Overhydration OH</translation>
    </message>
    <message>
        <source>干体重DW</source>
        <translation>Dry weight DW</translation>
    </message>
    <message>
        <source>主治医生姓名</source>
        <translation>Attending physician</translation>
    </message>
    <message>
        <source>“%1”的名称“%2”不可用: 只能含字母、数字和_,且不能以数字开头</source>
        <translation>The name “%2” for “%1” cannot be used: only letters, digits and _ are allowed, and it must not start with a digit</translation>
    </message>
    <message>
        <source>“%1”中不能含有换行符或其他控制字符</source>
        <translation>“%1” must not contain a line break or another control character</translation>
    </message>
    <message>
        <source>人员列表未能从数据库读出:%1。请稍后刷新列表。</source>
        <translation>The list of persons could not be read from the database: %1. Refresh the list later.</translation>
    </message>
</context>
<context>
    <name>TabContent</name>
    <message>
        <source>向右移动</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>*右移点数加大将使整体打印位置右移</source>
        <translation>*A larger value moves the whole print to the right</translation>
    </message>
    <message>
        <source>向下移动</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>*下移点数加大将使整体打印位置下移</source>
        <translation>*A larger value moves the whole print down</translation>
    </message>
    <message>
        <source>顺时针移动</source>
        <translation>Clockwise adjustment</translation>
    </message>
    <message>
        <source>*反向移动填负值</source>
        <translation>*Enter a negative value to move the other way</translation>
    </message>
    <message>
        <source>编号/姓名</source>
        <translation>Number/name</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>身高</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>测试日期</source>
        <translation>Test date</translation>
    </message>
    <message>
        <source>健康评分</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>身体年龄</source>
        <translation>Body age</translation>
    </message>
    <message>
        <source>单位信息</source>
        <translation>Site information</translation>
    </message>
    <message>
        <source>脂肪</source>
        <translation>Fat</translation>
    </message>
    <message>
        <source>骨质</source>
        <translation>Bone</translation>
    </message>
    <message>
        <source>蛋白质</source>
        <translation>Protein</translation>
    </message>
    <message>
        <source>水分</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>脂肪比例</source>
        <translation>Fat share</translation>
    </message>
    <message>
        <source>骨质比例</source>
        <translation>Bone share</translation>
    </message>
    <message>
        <source>蛋白质比例</source>
        <translation>Protein share</translation>
    </message>
    <message>
        <source>水分比例</source>
        <translation>Water share</translation>
    </message>
    <message>
        <source>脂肪正常范围</source>
        <translation>Fat normal range</translation>
    </message>
    <message>
        <source>骨质正常范围</source>
        <translation>Bone normal range</translation>
    </message>
    <message>
        <source>蛋白质正常范围</source>
        <translation>Protein normal range</translation>
    </message>
    <message>
        <source>水分正常范围</source>
        <translation>Water normal range</translation>
    </message>
    <message>
        <source>总水分</source>
        <translation>Total water</translation>
    </message>
    <message>
        <source>肌肉</source>
        <translation>Muscle</translation>
    </message>
    <message>
        <source>去脂体重</source>
        <translation>Fat-free mass</translation>
    </message>
    <message>
        <source>体重</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>细胞内液</source>
        <translation>Intracellular water</translation>
    </message>
    <message>
        <source>细胞外液</source>
        <translation>Extracellular water</translation>
    </message>
    <message>
        <source>水肿系数</source>
        <translation>Edema index</translation>
    </message>
    <message>
        <source>水肿系数正常范围</source>
        <translation>Edema index normal range</translation>
    </message>
    <message>
        <source>水分评估</source>
        <translation>Water assessment</translation>
    </message>
    <message>
        <source>线条列</source>
        <translation>Bar chart</translation>
    </message>
    <message>
        <source>体重线</source>
        <translation>Weight bar</translation>
    </message>
    <message>
        <source>肌肉线</source>
        <translation>Muscle bar</translation>
    </message>
    <message>
        <source>体脂率线</source>
        <translation>Body fat bar</translation>
    </message>
    <message>
        <source>骨质线</source>
        <translation>Bone bar</translation>
    </message>
    <message>
        <source>总水分线</source>
        <translation>Total water bar</translation>
    </message>
    <message>
        <source>骨骼肌线</source>
        <translation>Skeletal muscle bar</translation>
    </message>
    <message>
        <source>体质指数线</source>
        <translation>BMI bar</translation>
    </message>
    <message>
        <source>腰臀比线</source>
        <translation>Waist-hip ratio bar</translation>
    </message>
    <message>
        <source>躯干脂肪总量</source>
        <translation>Trunk fat</translation>
    </message>
    <message>
        <source>脂肪肝风险度</source>
        <translation>Fatty liver risk</translation>
    </message>
    <message>
        <source>内脏脂肪线</source>
        <translation>Visceral fat bar</translation>
    </message>
    <message>
        <source>骨骼肌总量</source>
        <translation>Total skeletal muscle</translation>
    </message>
    <message>
        <source>肌肉评估</source>
        <translation>Muscle assessment</translation>
    </message>
    <message>
        <source>节段脂肪</source>
        <translation>Segment fat</translation>
    </message>
    <message>
        <source>节段肌肉</source>
        <translation>Segment muscle</translation>
    </message>
    <message>
        <source>节段骨骼</source>
        <translation>Segment bone</translation>
    </message>
    <message>
        <source>节段水分</source>
        <translation>Segment water</translation>
    </message>
    <message>
        <source>体型判定</source>
        <translation>Body type</translation>
    </message>
    <message>
        <source>目标体重</source>
        <translation>Target weight</translation>
    </message>
    <message>
        <source>体重控制</source>
        <translation>Weight control</translation>
    </message>
    <message>
        <source>脂肪控制</source>
        <translation>Fat control</translation>
    </message>
    <message>
        <source>肌肉控制</source>
        <translation>Muscle control</translation>
    </message>
    <message>
        <source>肥胖分析-BMI等级</source>
        <translation>Obesity analysis - BMI level</translation>
    </message>
    <message>
        <source>肥胖分析-体脂率等级</source>
        <translation>Obesity analysis - body fat level</translation>
    </message>
    <message>
        <source>肥胖分析-腰臀比等级</source>
        <translation>Obesity analysis - waist-hip ratio level</translation>
    </message>
    <message>
        <source>营养评估-蛋白质水平</source>
        <translation>Nutrition - protein level</translation>
    </message>
    <message>
        <source>营养评估-脂肪水平</source>
        <translation>Nutrition - fat level</translation>
    </message>
    <message>
        <source>营养评估-矿物质水平</source>
        <translation>Nutrition - mineral level</translation>
    </message>
    <message>
        <source>基础代谢</source>
        <translation>Basal metabolic rate</translation>
    </message>
    <message>
        <source>电阻抗值</source>
        <translation>Impedance values</translation>
    </message>
    <message>
        <source>四肢骨骼肌指数(ASMI)</source>
        <translation>Appendicular skeletal muscle index (ASMI)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>打印测试页</source>
        <translation>Print test page</translation>
    </message>
    <message>
        <source>以当前报告纸打印</source>
        <translation>Print on the current report sheet</translation>
    </message>
    <message>
        <source>调整方向</source>
        <translation>Adjustment</translation>
    </message>
    <message>
        <source>调整值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>表中的“%1”值“%2”不是%3到%4之间的整数，这里显示为%5，保存后按此值存储。</source>
        <translation>The stored "%1" value "%2" is not a whole number from %3 to %4; it is shown as %5 and saved as such.</translation>
    </message>
    <message>
        <source>数据已更新！</source>
        <translation>Data updated!</translation>
    </message>
    <message>
        <source>没有需要保存的修改。</source>
        <translation>There are no changes to save.</translation>
    </message>
    <message>
        <source>报告纸打印模块调整</source>
        <translation>Report sheet print adjustment</translation>
    </message>
    <message>
        <source>“%1”的值“%2”超出范围(%3到%4),没有保存。</source>
        <translation>The value "%2" of "%1" is outside %3 to %4; nothing was saved.</translation>
    </message>
    <message>
        <source>tableModel:</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>M1报告纸</source>
        <translation>M1 preprinted sheet</translation>
    </message>
    <message>
        <source>K1报告纸</source>
        <translation>K1 preprinted sheet</translation>
    </message>
    <message>
        <source>K2报告纸</source>
        <translation>K2 preprinted sheet</translation>
    </message>
    <message>
        <source>K3报告纸</source>
        <translation>K3 preprinted sheet</translation>
    </message>
    <message>
        <source>K4报告纸</source>
        <translation>K4 preprinted sheet</translation>
    </message>
    <message>
        <source>M4报告纸</source>
        <translation>M4 preprinted sheet</translation>
    </message>
    <message>
        <source>水分报告纸</source>
        <translation>water preprinted sheet</translation>
    </message>
    <message>
        <source>M1军人版报告纸</source>
        <translation>M1 military preprinted sheet</translation>
    </message>
    <message>
        <source>K4军人版报告纸</source>
        <translation>K4 military preprinted sheet</translation>
    </message>
    <message>
        <source>M1报告单</source>
        <translation>M1 report</translation>
    </message>
    <message>
        <source>K1报告单</source>
        <translation>K1 report</translation>
    </message>
    <message>
        <source>K2报告单</source>
        <translation>K2 report</translation>
    </message>
    <message>
        <source>K3报告单</source>
        <translation>K3 report</translation>
    </message>
    <message>
        <source>K4报告单</source>
        <translation>K4 report</translation>
    </message>
    <message>
        <source>水分报告单</source>
        <translation>water report</translation>
    </message>
    <message>
        <source>少年儿童报告单</source>
        <translation>children's report</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>本页的项目开关与以下报告共用，保存后它们一同改变：%1。报告单也就是普通纸打印、保存和上传的报告图片。</source>
        <translation>The item switches of this tab are shared with these reports, so saving changes them too: %1. A report is also what is printed on plain paper and saved or uploaded as a picture.</translation>
    </message>
    <message>
        <source>重新读取</source>
        <translation>Read again</translation>
    </message>
    <message>
        <source>保存的打印位置无法读取:%1。这里显示的不是保存的值,不能保存;请稍后按“重新读取”。</source>
        <translation>The stored print positions could not be read: %1. What is shown here is not what is stored and cannot be saved; press "Read again" in a moment.</translation>
    </message>
    <message>
        <source>数据库错误: %1</source>
        <translation>Database error: %1</translation>
    </message>
</context>
<context>
    <name>UnsavedWork</name>
    <message>
        <source>以下内容已修改,尚未保存:%1。是否保存?</source>
        <translation>These were changed and are not saved yet: %1. Save them?</translation>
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
        <translation>Print</translation>
    </message>
    <message>
        <source>打印机无法开始打印。</source>
        <translation>The printer could not start printing.</translation>
    </message>
    <message>
        <source>打印未能完成。</source>
        <translation>Printing could not be finished.</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>文件未能保存：</source>
        <translation>The file could not be saved:</translation>
    </message>
    <message>
        <source>保存完毕</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Diagnosis</translation>
    </message>
    <message>
        <source>诊断太长，纸上只印得下其中一部分，其余以“…”截去。</source>
        <translation>The diagnosis is too long for its box: the paper shows only part of it, cut with “…”.</translation>
    </message>
</context>
<context>
    <name>adviceDialog</name>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
</context>
<context>
    <name>backup</name>
    <message>
        <source>数据库文件 %1 不存在</source>
        <translation>The database file %1 does not exist</translation>
    </message>
    <message>
        <source>%1 已经存在,请稍后再试</source>
        <translation>%1 already exists; try again in a moment</translation>
    </message>
    <message>
        <source>无法写入 %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>备份没有完成:%1</source>
        <translation>The backup was not completed: %1</translation>
    </message>
    <message>
        <source>备份文件无法检查:%1</source>
        <translation>The backup file could not be checked: %1</translation>
    </message>
    <message>
        <source>备份文件检查未通过(%1)</source>
        <translation>The backup file failed its check (%1)</translation>
    </message>
    <message numerus="yes">
        <source>备份中的测试结果(%n 条)与数据库中的(%1 条)不一致</source>
        <translation>
            <numerusform>The backup holds %n test result, the database %1</numerusform>
            <numerusform>The backup holds %n test results, the database %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>batchdlg</name>
    <message>
        <source>体成分测量-批量数据采集</source>
        <translation>Body composition - batch collection</translation>
    </message>
    <message>
        <source>*请保持仪器连接。请不要在传输结束前点击结束或者关闭此窗口
</source>
        <translation>*Keep the instrument connected. Do not click Stop or close this window before the transfer ends
</translation>
    </message>
    <message>
        <source> 采集时间区间[K3请选择全部数据]</source>
        <translation> Collection period [K3: choose All data]</translation>
    </message>
    <message>
        <source>全部数据</source>
        <translation>All data</translation>
    </message>
    <message>
        <source>等待采集</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>[记录条数]</source>
        <translation>[Records]</translation>
    </message>
    <message>
        <source>[采集状态]</source>
        <translation>[State]</translation>
    </message>
    <message numerus="yes">
        <source>成功采集 </source>
        <translation>
            <numerusform>Collected </numerusform>
            <numerusform>Collected </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> 条记录</source>
        <translation>
            <numerusform> record</numerusform>
            <numerusform> records</numerusform>
        </translation>
    </message>
    <message>
        <source>数据接收完毕</source>
        <translation>Data received</translation>
    </message>
    <message>
        <source>数据接收中……</source>
        <translation>Receiving data…</translation>
    </message>
    <message>
        <source>传输中断</source>
        <translation>Transfer broken off</translation>
    </message>
    <message numerus="yes">
        <source>未能保存 </source>
        <translation>
            <numerusform>Not saved </numerusform>
            <numerusform>Not saved </numerusform>
        </translation>
    </message>
    <message>
        <source>未能保存的记录的原因写在日志 log.txt 中。排除问题后请重新采集,已保存的记录不会重复保存。</source>
        <translation>Why records were not saved is written in the log log.txt. Once the problem is solved, collect again; records already saved are not saved twice.</translation>
    </message>
    <message>
        <source>未能保存的原因:%1。排除问题后请重新采集,已保存的记录不会重复保存。</source>
        <translation>Why records were not saved: %1. Once the problem is solved, collect again; records already saved are not saved twice.</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>结果的去向</source>
        <translation>Where the results went</translation>
    </message>
    <message>
        <source>%1:%2,%3,%4。</source>
        <translation>%1: %2, %3, %4.</translation>
    </message>
    <message numerus="yes">
        <source>共收到 %n 条记录</source>
        <translation>
            <numerusform>%n record received</numerusform>
            <numerusform>%n records received</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>新保存 %n 条</source>
        <translation>
            <numerusform>%n newly saved</numerusform>
            <numerusform>%n newly saved</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>之前已保存 %n 条</source>
        <translation>
            <numerusform>%n saved before</numerusform>
            <numerusform>%n saved before</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>未能保存 %n 条</source>
        <translation>
            <numerusform>%n not saved</numerusform>
            <numerusform>%n not saved</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>报告图片未能保存 %n 张,原因:%1。排除问题后重新采集,缺少的报告图片会补上。</source>
        <translation>
            <numerusform>%n report picture was not saved: %1. Once the problem is solved, collect again and the missing picture is made.</numerusform>
            <numerusform>%n report pictures were not saved: %1. Once the problem is solved, collect again and the missing pictures are made.</numerusform>
        </translation>
    </message>
    <message>
        <source>正在停止,接收停止前已请求的记录……</source>
        <translation>Stopping: receiving the record asked for before the stop…</translation>
    </message>
    <message>
        <source>传输已停止</source>
        <translation>Transfer stopped</translation>
    </message>
</context>
<context>
    <name>connectconfig</name>
    <message>
        <source>系统设置</source>
        <translation>System settings</translation>
    </message>
    <message>
        <source>单位信息</source>
        <translation>Site information</translation>
    </message>
    <message>
        <source>单位名称</source>
        <translation>Site name</translation>
    </message>
    <message>
        <source>电话：</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <source>单位代码：</source>
        <translation>Site code:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>端口设置</source>
        <translation>Port settings</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>通讯端口</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>串口设置</source>
        <translation>Serial port settings</translation>
    </message>
    <message>
        <source>串口扫描</source>
        <translation>Scan ports</translation>
    </message>
    <message>
        <source>网口设置</source>
        <translation>Network settings</translation>
    </message>
    <message>
        <source>仪器IP</source>
        <translation>Instrument IP</translation>
    </message>
    <message>
        <source>报告纸样式</source>
        <translation>Report sheet</translation>
    </message>
    <message>
        <source>使用白纸</source>
        <translation>Plain paper</translation>
    </message>
    <message>
        <source>使用专业报告纸</source>
        <translation>Preprinted report sheet</translation>
    </message>
    <message>
        <source>打印测试页</source>
        <translation>Print test page</translation>
    </message>
    <message>
        <source>军人报告</source>
        <translation>Military report</translation>
    </message>
    <message>
        <source>套打位置调整</source>
        <translation>Adjust print position</translation>
    </message>
    <message>
        <source>选择打印纸</source>
        <translation>Choose paper</translation>
    </message>
    <message>
        <source>选择报告纸样式</source>
        <translation>Choose sheet style</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>选择语言</source>
        <translation>Choose language</translation>
    </message>
    <message>
        <source>度量衡(默认SI)</source>
        <translation>Units (default SI)</translation>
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
        <translation>Choose units</translation>
    </message>
    <message>
        <source>备份地址设置</source>
        <translation>Backup folder</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>选择备份报告名称样式规范</source>
        <translation>Backup file name</translation>
    </message>
    <message>
        <source>HTTP服务器地址设置</source>
        <translation>HTTP server addresses</translation>
    </message>
    <message>
        <source>获取人员</source>
        <translation>Person lookup</translation>
    </message>
    <message>
        <source>上传数据</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>上传报告图片</source>
        <translation>Report picture upload</translation>
    </message>
    <message>
        <source>自动连接-自动上传</source>
        <translation>Auto connect - auto upload</translation>
    </message>
    <message>
        <source>自动连接-不自动上传</source>
        <translation>Auto connect - no auto upload</translation>
    </message>
    <message>
        <source>不连接</source>
        <translation>Do not connect</translation>
    </message>
    <message>
        <source>远程数据库信息</source>
        <translation>Remote database</translation>
    </message>
    <message>
        <source>数据库IP地址</source>
        <translation>Database IP address</translation>
    </message>
    <message>
        <source>数据库名称</source>
        <translation>Database name</translation>
    </message>
    <message>
        <source>数据库用户名</source>
        <translation>Database user</translation>
    </message>
    <message>
        <source>数据库密码</source>
        <translation>Database password</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>远程数据库配置</source>
        <translation>Remote database setup</translation>
    </message>
    <message>
        <source>远程数据库连接</source>
        <translation>Remote database connection</translation>
    </message>
    <message>
        <source>数据库类型</source>
        <translation>Database type</translation>
    </message>
    <message>
        <source>FTP连接</source>
        <translation>FTP connection</translation>
    </message>
    <message>
        <source>FTP服务器IP</source>
        <translation>FTP server IP</translation>
    </message>
    <message>
        <source>FTP接口</source>
        <translation>FTP port</translation>
    </message>
    <message>
        <source>FTP服务器用户名</source>
        <translation>FTP user</translation>
    </message>
    <message>
        <source>FTP服务器密码</source>
        <translation>FTP password</translation>
    </message>
    <message>
        <source>FTP上传路径</source>
        <translation>FTP upload folder</translation>
    </message>
    <message>
        <source>ftp服务器连接</source>
        <translation>FTP server connection</translation>
    </message>
    <message>
        <source>报告打印基础字号</source>
        <translation>Report base font size</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>打印模式</source>
        <translation>Print mode</translation>
    </message>
    <message>
        <source>度量衡</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>未知原因</source>
        <translation>Unknown reason</translation>
    </message>
    <message>
        <source>单位信息修改</source>
        <translation>Site information</translation>
    </message>
    <message>
        <source>单位信息修改成功！</source>
        <translation>Site information saved!</translation>
    </message>
    <message>
        <source>语言设置</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>语言设置为'%1',重启软件后生效</source>
        <translation>Language set to '%1'. Restart the program to apply it.</translation>
    </message>
    <message>
        <source>字号设置</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>字号只能是%1到%2之间的整数</source>
        <translation>The font size must be a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>基础字号修改成功！</source>
        <translation>Base font size saved!</translation>
    </message>
    <message>
        <source>仪器设置</source>
        <translation>Instrument settings</translation>
    </message>
    <message>
        <source>仪器通信调试模式修改成功！</source>
        <translation>Instrument protocol test mode saved!</translation>
    </message>
    <message>
        <source>通讯方式</source>
        <translation>Connection type</translation>
    </message>
    <message>
        <source>仪器通信模式修改成功！</source>
        <translation>Instrument connection type saved!</translation>
    </message>
    <message>
        <source>仪器IP地址修改成功！</source>
        <translation>Instrument IP address saved!</translation>
    </message>
    <message>
        <source>远程数据库设置</source>
        <translation>Remote database settings</translation>
    </message>
    <message>
        <source>FTP服务器设置</source>
        <translation>FTP server settings</translation>
    </message>
    <message>
        <source>远程数据库信息修改成功！</source>
        <translation>Remote database details saved!</translation>
    </message>
    <message>
        <source>远程数据库信息已保存,但系统的凭据存储无法访问,密码没有保存:它只在本次运行中有效,下次启动需要重新输入。</source>
        <translation>The remote database details were saved, but the system's credential store could not be reached, so the password was not stored: it holds only until the program is closed and must be entered again at the next start.</translation>
    </message>
    <message>
        <source>FTP服务器设置信息修改成功！</source>
        <translation>FTP server details saved!</translation>
    </message>
    <message>
        <source>FTP服务器设置已保存,但系统的凭据存储无法访问,密码没有保存:它只在本次运行中有效,下次启动需要重新输入。</source>
        <translation>The FTP server details were saved, but the system's credential store could not be reached, so the password was not stored: it holds only until the program is closed and must be entered again at the next start.</translation>
    </message>
    <message>
        <source>http服务器设置</source>
        <translation>HTTP server settings</translation>
    </message>
    <message>
        <source>http服务器地址修改成功！</source>
        <translation>HTTP server addresses saved!</translation>
    </message>
    <message>
        <source>备份地址修改成功！</source>
        <translation>Backup folder saved!</translation>
    </message>
    <message>
        <source>备份报告名设置</source>
        <translation>Backup file name</translation>
    </message>
    <message>
        <source>备份报告名修改成功！</source>
        <translation>Backup file name saved!</translation>
    </message>
    <message>
        <source>%1只能是IPv4地址(如192.168.1.100)或主机名,没有保存。</source>
        <translation>%1 must be an IPv4 address (such as 192.168.1.100) or a host name; it was not saved.</translation>
    </message>
    <message>
        <source>%1:地址中不能含有";"(它分隔三个地址),地址没有保存。</source>
        <translation>%1: an address must not contain ";" (it separates the three addresses); the addresses were not saved.</translation>
    </message>
    <message>
        <source>设置没有保存:%1</source>
        <translation>The setting was not saved: %1</translation>
    </message>
    <message>
        <source>设置值“%1”无法识别,请重新选择并保存。</source>
        <translation>The setting “%1” is not recognised; choose it again and save.</translation>
    </message>
    <message>
        <source>单位信息修改失败:%1</source>
        <translation>The site information was not saved: %1</translation>
    </message>
    <message>
        <source>,设置没有保存。</source>
        <translation>: the settings were not saved.</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>单位代码</source>
        <translation>Site code</translation>
    </message>
    <message>
        <source>备份地址</source>
        <translation>Backup folder</translation>
    </message>
    <message>
        <source>远程数据库修改成功,从下一个结果起生效</source>
        <translation>Remote database setting saved. It applies from the next result on.</translation>
    </message>
    <message>
        <source>FTP服务器设置修改成功,从下一个结果起生效</source>
        <translation>FTP server setting saved. It applies from the next result on.</translation>
    </message>
    <message>
        <source>重新读取</source>
        <translation>Read again</translation>
    </message>
    <message>
        <source>保存的设置无法读取:%1。这里显示的不是保存的值,为免覆盖,所有设置都不能保存;请稍后按“重新读取”。</source>
        <translation>The stored settings could not be read: %1. What is shown here is not what is stored, so no setting can be saved over it; press "Read again" in a moment.</translation>
    </message>
    <message>
        <source>本次运行按“%1”打印,尚未保存;按“确定”保存。</source>
        <translation>This run prints with “%1”, which is not saved; press OK to save it.</translation>
    </message>
</context>
<context>
    <name>csvtext</name>
    <message>
        <source>无法按文件的编码读取</source>
        <translation>cannot be read in the file's encoding</translation>
    </message>
    <message>
        <source>引号没有结束</source>
        <translation>a quote is never closed</translation>
    </message>
    <message>
        <source>这一行太长</source>
        <translation>the line is too long</translation>
    </message>
    <message>
        <source>第%1个字段含有空字符(NUL)</source>
        <translation>field %1 holds a NUL character</translation>
    </message>
    <message>
        <source>文件在此行中断</source>
        <translation>the file ends inside this line</translation>
    </message>
    <message>
        <source>文件的最后一行（第%1行）没有行尾：文件可能在写入或复制时被截断，这一行的最后一个值可能不完整。
第%1行: %2
最后一个值: “%3”
导入这一行，还是跳过它？</source>
        <translation>The last line of the file (line %1) has no line end: the file may have been cut short while it was written or copied, and the last value of the line may be incomplete.
Line %1: %2
Last value: “%3”
Import this line, or skip it?</translation>
    </message>
    <message>
        <source>文件在此行结束而没有行尾，这一行可能不完整，未导入</source>
        <translation>The file ends in this line without a line end; the line may be incomplete and was not imported</translation>
    </message>
    <message numerus="yes">
        <source>这一行有%n个字段，不合文件的格式</source>
        <translation>
            <numerusform>this line has %n field, which fits no layout of the file</numerusform>
            <numerusform>this line has %n fields, which fits no layout of the file</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>evaluation</name>
    <message>
        <source>测试编号无效,结果未保存</source>
        <translation>Invalid test ID; the result was not saved</translation>
    </message>
    <message>
        <source>接收的测试数据不完整,本条结果未保存</source>
        <translation>The received test data are incomplete; this result was not saved</translation>
    </message>
    <message>
        <source>没有测试人员信息,结果未保存</source>
        <translation>No person is set for this test; the result was not saved</translation>
    </message>
    <message>
        <source>测试人员性别未知,结果未保存</source>
        <translation>The tested person's sex is unknown; the result was not saved</translation>
    </message>
    <message>
        <source>经仪器网络模块收到的测试数据无法读取,本条结果未保存</source>
        <translation>The test data received through the instrument's network module cannot be read; this result was not saved</translation>
    </message>
    <message>
        <source>连接方式未知,收到的测试数据无法读取,本条结果未保存</source>
        <translation>Unknown connection mode: the test data received cannot be read; this result was not saved</translation>
    </message>
    <message>
        <source>测试人员%1的性别未知,结果已保存,性别为空并按女性评估。请在人员信息中填写该人员的性别。</source>
        <translation>The sex of person %1 is not known: the result was saved with the sex left empty and evaluated with the female ranges. Please enter the person's sex in the person data.</translation>
    </message>
    <message>
        <source>测试人员的信息无法从数据库读出(%1),结果未保存</source>
        <translation>The person's details could not be read from the database (%1): the result was not saved</translation>
    </message>
</context>
<context>
    <name>filewrite</name>
    <message>
        <source>文件夹%1所在的磁盘已满</source>
        <translation>The disk of folder %1 is full</translation>
    </message>
    <message>
        <source>文件夹%1所在的磁盘是只读的</source>
        <translation>The disk of folder %1 is read-only</translation>
    </message>
    <message>
        <source>没有在文件夹%1中写入的权限</source>
        <translation>No permission to write in folder %1</translation>
    </message>
    <message>
        <source>原因不明</source>
        <translation>reason unknown</translation>
    </message>
    <message>
        <source>文件没有写完</source>
        <translation>The file was not written to its end</translation>
    </message>
    <message>
        <source>%1是一个文件夹,不是文件</source>
        <translation>%1 is a folder, not a file</translation>
    </message>
    <message>
        <source>%1不是普通文件(而是设备、管道之类),不会被写入</source>
        <translation>%1 is not a regular file (it is a device, a pipe or the like); nothing is written to it</translation>
    </message>
    <message>
        <source>文件夹%1不存在</source>
        <translation>The folder %1 does not exist</translation>
    </message>
    <message>
        <source>图片没有生成:%1</source>
        <translation>The picture was not made: %1</translation>
    </message>
    <message>
        <source>文件%1是只读的</source>
        <translation>The file %1 is read-only</translation>
    </message>
    <message>
        <source>文件名%1超出了系统允许的长度</source>
        <translation>The file name %1 is longer than the system allows</translation>
    </message>
    <message>
        <source>%1是一个文件,不是文件夹</source>
        <translation>%1 is a file, not a folder</translation>
    </message>
    <message>
        <source>文件夹%1无法创建:%2</source>
        <translation>The folder %1 cannot be created: %2</translation>
    </message>
</context>
<context>
    <name>foodAdvice</name>
    <message>
        <source>膳食建议(本功能临床校正中,部分数据仅供参考,需按实际情况调整)</source>
        <translation>Diet advice (being clinically calibrated: some figures are for reference only and need adjusting to the actual case)</translation>
    </message>
    <message>
        <source>膳食指导</source>
        <translation>Diet guidance</translation>
    </message>
    <message>
        <source>编辑食谱</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>您每天平均步数为</source>
        <translation>Average steps per day</translation>
    </message>
    <message>
        <source>您每天剧烈运动消耗卡路里为</source>
        <translation>Calories burned daily in strenuous exercise</translation>
    </message>
    <message>
        <source>您配餐计划为</source>
        <translation>Meal plan</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>减脂</source>
        <translation>Fat loss</translation>
    </message>
    <message>
        <source>健康</source>
        <translation>Healthy</translation>
    </message>
    <message>
        <source>增肌</source>
        <translation>Muscle gain</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>没有该人员的测试结果，无法计算膳食计划。</source>
        <translation>This person has no test result, so no diet plan can be worked out.</translation>
    </message>
    <message>
        <source>早餐</source>
        <translation>Breakfast</translation>
    </message>
    <message>
        <source>中餐</source>
        <translation>Lunch</translation>
    </message>
    <message>
        <source>晚餐</source>
        <translation>Dinner</translation>
    </message>
    <message>
        <source>千卡</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>主食(碳水化合物)</source>
        <translation>Staples (carbohydrates)</translation>
    </message>
    <message>
        <source>水果蔬菜</source>
        <translation>Fruit and vegetables</translation>
    </message>
    <message>
        <source>肉蛋奶豆类(蛋白质)</source>
        <translation>Meat, eggs, milk, beans (protein)</translation>
    </message>
    <message>
        <source>油脂等其他</source>
        <translation>Oils and others</translation>
    </message>
    <message>
        <source>早餐推荐比例</source>
        <translation>Breakfast portions</translation>
    </message>
    <message>
        <source>中餐推荐比例</source>
        <translation>Lunch portions</translation>
    </message>
    <message>
        <source>晚餐推荐比例</source>
        <translation>Dinner portions</translation>
    </message>
    <message>
        <source>克</source>
        <translation>g</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Diagnosis</translation>
    </message>
    <message>
        <source>保存诊断</source>
        <translation>Save diagnosis</translation>
    </message>
    <message>
        <source>默认诊断</source>
        <translation>Default diagnosis</translation>
    </message>
    <message>
        <source>打印膳食指导</source>
        <translation>Print diet guidance</translation>
    </message>
    <message>
        <source>食物列表:</source>
        <translation>Foods:</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>热量排名</source>
        <translation>By energy</translation>
    </message>
    <message>
        <source>蛋白质排名</source>
        <translation>By protein</translation>
    </message>
    <message>
        <source>钙排名</source>
        <translation>By calcium</translation>
    </message>
    <message>
        <source>编辑食物(每100克可食)</source>
        <translation>Food (per 100 g edible portion)</translation>
    </message>
    <message>
        <source>食物名称:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>食物类别:</source>
        <translation>Category:</translation>
    </message>
    <message>
        <source>食物大类:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>食物子类:</source>
        <translation>Subgroup:</translation>
    </message>
    <message>
        <source>食物热量(kcal):</source>
        <translation>Energy (kcal):</translation>
    </message>
    <message>
        <source>食物脂肪(g):</source>
        <translation>Fat (g):</translation>
    </message>
    <message>
        <source>食物蛋白质(g):</source>
        <translation>Protein (g):</translation>
    </message>
    <message>
        <source>食物钙质(mg):</source>
        <translation>Calcium (mg):</translation>
    </message>
    <message>
        <source>中药性味:</source>
        <translation>TCM nature:</translation>
    </message>
    <message>
        <source>食物禁忌:</source>
        <translation>Avoid:</translation>
    </message>
    <message>
        <source>加入食谱</source>
        <translation>Add to menu</translation>
    </message>
    <message>
        <source>添加食物</source>
        <translation>New food</translation>
    </message>
    <message>
        <source>编辑食物</source>
        <translation>Edit food</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>导入食物</source>
        <translation>Import foods</translation>
    </message>
    <message>
        <source>导出食物</source>
        <translation>Export foods</translation>
    </message>
    <message>
        <source>删除食物</source>
        <translation>Delete food</translation>
    </message>
    <message>
        <source>星期一</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>星期二</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>星期三</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>星期四</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>星期五</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>星期六</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>星期日</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>零食</source>
        <translation>Snacks</translation>
    </message>
    <message>
        <source>食物名称</source>
        <translation>Food</translation>
    </message>
    <message>
        <source>食物重量(g)</source>
        <translation>Weight (g)</translation>
    </message>
    <message>
        <source>食物禁忌</source>
        <translation>Avoid</translation>
    </message>
    <message>
        <source>营养</source>
        <translation>Nutrient</translation>
    </message>
    <message>
        <source>本日营养含量</source>
        <translation>This day</translation>
    </message>
    <message>
        <source>每日营养推荐</source>
        <translation>Daily target</translation>
    </message>
    <message>
        <source>本周营养含量</source>
        <translation>This week</translation>
    </message>
    <message>
        <source>每周营养推荐</source>
        <translation>Weekly target</translation>
    </message>
    <message>
        <source>热量(kcal)</source>
        <translation>Energy (kcal)</translation>
    </message>
    <message>
        <source>蛋白质(g)</source>
        <translation>Protein (g)</translation>
    </message>
    <message>
        <source>脂肪(g)</source>
        <translation>Fat (g)</translation>
    </message>
    <message>
        <source>钙(mg)</source>
        <translation>Calcium (mg)</translation>
    </message>
    <message>
        <source>清空当日数据</source>
        <translation>Clear the day</translation>
    </message>
    <message>
        <source>打印当日食谱</source>
        <translation>Print day menu</translation>
    </message>
    <message>
        <source>打印每周食谱</source>
        <translation>Print weekly menu</translation>
    </message>
    <message>
        <source>存为PDF文件</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>系统已为您设置减脂计划</source>
        <translation>A fat-loss plan has been set for you</translation>
    </message>
    <message>
        <source>系统已为您设置增肌计划,注意配合增加锻炼</source>
        <translation>A muscle-gain plan has been set for you; exercise more along with it</translation>
    </message>
    <message>
        <source>系统已为您设置标准计划</source>
        <translation>A standard plan has been set for you</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1:您全天的推荐热量摄入是%2kcal,蛋白质推荐摄入是%3g,脂肪推荐摄入是%4g,钙推荐摄入是%5mg</source>
        <translation>%1: your recommended daily intake is %2 kcal of energy, %3 g of protein, %4 g of fat and %5 mg of calcium</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>您全天的推荐热量摄入是%1kcal,蛋白质推荐摄入是%2g,</source>
        <translation>Your recommended daily intake is %1 kcal of energy, %2 g of protein,</translation>
    </message>
    <message>
        <source>脂肪推荐摄入是%1g,钙推荐摄入是%2mg</source>
        <translation>%1 g of fat and %2 mg of calcium</translation>
    </message>
    <message>
        <source>没有测试数据！</source>
        <translation>No test data!</translation>
    </message>
    <message>
        <source>诊断未能保存：</source>
        <translation>The diagnosis could not be saved:</translation>
    </message>
    <message>
        <source>食物类别</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>食物大类</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>请填写食物名称!</source>
        <translation>Please enter the food's name!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>%1保存失败</source>
        <translation>%1 could not be saved</translation>
    </message>
    <message>
        <source>删除失败：</source>
        <translation>Delete failed:</translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>CSV file</translation>
    </message>
    <message>
        <source>Files (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>食物名称,食物类别,食物大类,食物子类,中药性味,食物禁忌,热量,脂肪,蛋白质,钙,备注</source>
        <translation>Food,Category,Group,Subgroup,TCM nature,Avoid,Energy,Fat,Protein,Calcium,Note</translation>
    </message>
    <message>
        <source>选择CSV文件</source>
        <translation>Choose a CSV file</translation>
    </message>
    <message>
        <source>导入数据</source>
        <translation>Import data</translation>
    </message>
    <message>
        <source>文件无法打开!</source>
        <translation>The file cannot be opened!</translation>
    </message>
    <message>
        <source>正在导入数据，请等待...</source>
        <translation>Importing, please wait...</translation>
    </message>
    <message>
        <source>导入失败,没有保存任何食物: %1</source>
        <translation>Import failed; no food was saved: %1</translation>
    </message>
    <message>
        <source>导入数据完成</source>
        <translation>Import finished</translation>
    </message>
    <message>
        <source>食物数据导入完成!</source>
        <translation>Food import finished!</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>PDF file</translation>
    </message>
    <message>
        <source>Files (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>文件无法读取: %1</source>
        <translation>The file cannot be read: %1</translation>
    </message>
    <message>
        <source>第%1行: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>诊断已修改,尚未保存。是否保存?</source>
        <translation>The diagnosis was changed and is not saved yet. Save it?</translation>
    </message>
    <message>
        <source>%1(编号 %2),测试编号 %3</source>
        <translation>%1 (number %2), test ID %3</translation>
    </message>
    <message>
        <source>已取消,没有导入任何食物</source>
        <translation>Cancelled; no food was imported</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>正在编辑的食物</source>
        <translation>the food being edited</translation>
    </message>
    <message>
        <source>一周食谱</source>
        <translation>the week's menu</translation>
    </message>
    <message>
        <source>重新读取</source>
        <translation>Read again</translation>
    </message>
    <message>
        <source>测试结果无法读取:%1。为免覆盖保存的诊断,现在不能保存诊断;请稍后按“重新读取”。</source>
        <translation>The test result cannot be read: %1. So as not to overwrite the stored diagnosis, the diagnosis cannot be saved now; please press "Read again" later.</translation>
    </message>
    <message>
        <source>食物列表无法读取:%1。请稍后按“重新读取”。</source>
        <translation>The food list cannot be read: %1. Please press "Read again" later.</translation>
    </message>
    <message>
        <source>测试结果无法读取:%1。诊断没有改变。</source>
        <translation>The test result cannot be read: %1. The diagnosis was not changed.</translation>
    </message>
    <message>
        <source>正在编辑的食物已修改,尚未保存。是否保存?</source>
        <translation>The food being edited was changed and is not saved yet. Save it?</translation>
    </message>
    <message>
        <source>%1,%2,%3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>导入 %n 种</source>
        <translation>
            <numerusform>%n food imported</numerusform>
            <numerusform>%n foods imported</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已存在 %n 种</source>
        <translation>
            <numerusform>%n food already present</numerusform>
            <numerusform>%n foods already present</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>跳过 %n 行</source>
        <translation>
            <numerusform>%n line skipped</numerusform>
            <numerusform>%n lines skipped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>另有%n行未列出,见日志</source>
        <translation>
            <numerusform>%n more line not listed, see the log</numerusform>
            <numerusform>%n more lines not listed, see the log</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>这一餐已有%n种食物，不能再加入。</source>
        <translation>
            <numerusform>This meal already holds %n food; no more can be added.</numerusform>
            <numerusform>This meal already holds %n foods; no more can be added.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>httpRTab1</name>
    <message>
        <source>一键默认配置</source>
        <translation>Default keys</translation>
    </message>
</context>
<context>
    <name>mapping::remotedb</name>
    <message>
        <source>测量人员</source>
        <translation>Persons</translation>
    </message>
    <message>
        <source>测量结果</source>
        <translation>Results</translation>
    </message>
</context>
<context>
    <name>measurement::MeasurementFlow</name>
    <message>
        <source>报告图片的文件名%1不能用在备份文件夹中</source>
        <translation>The report picture's file name %1 cannot be used in the backup folder</translation>
    </message>
    <message>
        <source>结果%1无法读取,报告图片没有生成</source>
        <translation>Result %1 could not be read; no report picture was made</translation>
    </message>
    <message>
        <source>报告图片无法生成</source>
        <translation>The report picture could not be made</translation>
    </message>
    <message>
        <source>报告图片%1无法写入: %2</source>
        <translation>The report picture %1 could not be written: %2</translation>
    </message>
    <message>
        <source>其他原因见日志 log.txt</source>
        <translation>other reasons in the log log.txt</translation>
    </message>
    <message>
        <source>记录没有完整收到</source>
        <translation>a record was not received whole</translation>
    </message>
    <message>
        <source>测试结果保存失败:%1</source>
        <translation>The test result could not be saved: %1</translation>
    </message>
    <message>
        <source>文件名不能用在备份文件夹中</source>
        <translation>the file name cannot be used in the backup folder</translation>
    </message>
    <message>
        <source>结果无法读取</source>
        <translation>the result could not be read</translation>
    </message>
    <message>
        <source>结果%1的报告没有完整读取(%2),报告图片没有生成</source>
        <translation>The report of result %1 could not be read in full (%2); the report picture was not made</translation>
    </message>
</context>
<context>
    <name>measurement::Station</name>
    <message>
        <source>没有设置备份文件夹,不保存报告图片</source>
        <translation>no backup folder set, no report picture is saved</translation>
    </message>
    <message>
        <source>结果%1无法读取,没有写入远程数据库:%2</source>
        <translation>Result %1 could not be read and was not written to the remote database: %2</translation>
    </message>
    <message>
        <source>主控测试状态</source>
        <translation>PC test state</translation>
    </message>
    <message>
        <source>人员信息无法从数据库读出,主控测试没有开始:%1</source>
        <translation>The person's details could not be read from the database, the PC-controlled test did not start: %1</translation>
    </message>
    <message>
        <source>最新的测试结果无法读取,它的报告图片没有检查:%1</source>
        <translation>The newest result cannot be read; its report picture was not checked: %1</translation>
    </message>
</context>
<context>
    <name>personcsv</name>
    <message>
        <source>单位标识,用户编号,姓名,性别,出生年,身高(cm),手机号, 备注,出生月,出生日</source>
        <translation>Site ID,Number,Name,Sex,Birth year,Height(cm),Phone, Note,Birth month,Birth day</translation>
    </message>
    <message>
        <source>格式不全</source>
        <translation>too few fields</translation>
    </message>
    <message>
        <source>用户编号%1: %2</source>
        <translation>Number %1: %2</translation>
    </message>
    <message>
        <source>用户编号%1已存在,未改动</source>
        <translation>Number %1 is registered already, left unchanged</translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>已导出</source>
        <translation>Exported</translation>
    </message>
    <message>
        <source>已导入</source>
        <translation>Imported</translation>
    </message>
    <message>
        <source>已删除</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>已打印</source>
        <translation>Printed</translation>
    </message>
    <message>
        <source>已上传</source>
        <translation>Uploaded</translation>
    </message>
    <message>
        <source>正在停止,请稍候...</source>
        <translation>Stopping, please wait...</translation>
    </message>
    <message numerus="yes">
        <source>%1:%2 / %n 条</source>
        <translation>
            <numerusform>%1: %2 / %n record</numerusform>
            <numerusform>%1: %2 / %n records</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>records</name>
    <message>
        <source>没有测试编号</source>
        <translation>No test number</translation>
    </message>
    <message>
        <source>没有用户编号</source>
        <translation>No person number</translation>
    </message>
    <message>
        <source>出生日期无法读取</source>
        <translation>The birth date cannot be read</translation>
    </message>
    <message>
        <source>测试编号“%1”无效</source>
        <translation>Test number “%1” is not valid</translation>
    </message>
    <message>
        <source>用户编号无效: %1</source>
        <translation>invalid person number: %1</translation>
    </message>
    <message>
        <source>用户%1: %2</source>
        <translation>Person %1: %2</translation>
    </message>
    <message>
        <source>空行</source>
        <translation>Empty line</translation>
    </message>
    <message>
        <source>格式不全</source>
        <translation>too few fields</translation>
    </message>
    <message>
        <source>第%1部分</source>
        <translation>part %1</translation>
    </message>
    <message>
        <source>第%1–%2部分</source>
        <translation>parts %1–%2</translation>
    </message>
    <message>
        <source>(没有送达)</source>
        <translation>(not delivered)</translation>
    </message>
    <message>
        <source>测试编号“%1”晚于今天</source>
        <translation>Test number “%1” is later than today</translation>
    </message>
    <message>
        <source>测试日期“%1”不是存在的日期</source>
        <translation>Test date “%1” is not a date that exists</translation>
    </message>
    <message>
        <source>出生月或出生日不是数字</source>
        <translation>Birth month or day is not a number</translation>
    </message>
    <message>
        <source>出生日期“%1”与出生月、日“%2-%3”不一致</source>
        <translation>Date of birth “%1” differs from birth month and day “%2-%3”</translation>
    </message>
    <message>
        <source>出生日期不存在</source>
        <translation>The date of birth does not exist</translation>
    </message>
    <message>
        <source>测试编号%1已存在</source>
        <translation>Test number %1 is stored already</translation>
    </message>
    <message>
        <source>测试编号%1已存在,内容相同</source>
        <translation>Test number %1 is stored already, with the same values</translation>
    </message>
    <message>
        <source>测试编号%1已存在,文件中的数值不同,未导入</source>
        <translation>Test number %1 is stored already; the file has other values, not imported</translation>
    </message>
    <message>
        <source>%1 的值“%2”超出整数范围</source>
        <translation>the value "%2" of %1 is beyond the range of whole numbers</translation>
    </message>
    <message>
        <source>%1 的值“%2”不是数字</source>
        <translation>the value "%2" of %1 is not a number</translation>
    </message>
    <message>
        <source>出生日期%1晚于测试日期%2</source>
        <translation>the birth date %1 is after the test date %2</translation>
    </message>
    <message>
        <source>%1 含有空字符(NUL)</source>
        <translation>%1 holds a NUL character</translation>
    </message>
    <message>
        <source>(结果不明)</source>
        <translation>(outcome unknown)</translation>
    </message>
    <message numerus="yes">
        <source>%n 条</source>
        <translation>
            <numerusform>%n result</numerusform>
            <numerusform>%n results</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>各 %n 条</source>
        <translation>
            <numerusform>%n result each</numerusform>
            <numerusform>%n results each</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>records::BatchUpload</name>
    <message>
        <source>结果无法读取: %1</source>
        <translation>The results could not be read: %1</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>cancelled</translation>
    </message>
</context>
<context>
    <name>remotedb</name>
    <message>
        <source>远程数据库对应关系(%1)无法读取:%2</source>
        <translation>The remote database mapping (%1) could not be read: %2</translation>
    </message>
</context>
<context>
    <name>remotedb::RemoteDatabase</name>
    <message>
        <source>连接远程数据库成功</source>
        <translation>Remote database connected</translation>
    </message>
    <message>
        <source>不连接远程数据库</source>
        <translation>No Connection</translation>
    </message>
    <message>
        <source>未知的数据库类型，请重新设置</source>
        <translation>Unknown database type, please set it again</translation>
    </message>
    <message>
        <source>未设置远程数据库</source>
        <translation>No remote database set</translation>
    </message>
    <message>
        <source>没有远程数据库连接</source>
        <translation>No remote database connection</translation>
    </message>
    <message>
        <source>开始上传远程数据库!</source>
        <translation>Uploading to the remote database!</translation>
    </message>
    <message>
        <source>数据库中已有该id数据,更新!</source>
        <translation>This test is already in the database, updating!</translation>
    </message>
    <message>
        <source>数据插入成功!</source>
        <translation>Row inserted!</translation>
    </message>
    <message>
        <source>上传数据中!</source>
        <translation>Uploading data!</translation>
    </message>
    <message>
        <source>远程数据库没有改动任何行,结果没有写入!</source>
        <translation>The remote database changed no row: the result was not written!</translation>
    </message>
    <message>
        <source>上传远程数据库完成!</source>
        <translation>Upload to the remote database done!</translation>
    </message>
    <message>
        <source>远程结果表没有指定TestID字段,结果没有写入!</source>
        <translation>The remote result mapping names no TestID column: the result was not written!</translation>
    </message>
    <message>
        <source>重新连接远程数据库...</source>
        <translation>Reconnecting to the remote database...</translation>
    </message>
    <message>
        <source>重连成功</source>
        <translation>Reconnected</translation>
    </message>
    <message>
        <source>远程数据库查询人员</source>
        <translation>Searching the remote database</translation>
    </message>
    <message>
        <source>重连失败,%1</source>
        <translation>Reconnect failed: %1</translation>
    </message>
    <message>
        <source>连接后台数据库中......</source>
        <translation>Connecting to the server database...</translation>
    </message>
    <message>
        <source>数据库IP地址</source>
        <translation>Database IP address</translation>
    </message>
    <message>
        <source>数据库名称</source>
        <translation>Database name</translation>
    </message>
    <message>
        <source>数据库用户名</source>
        <translation>Database user</translation>
    </message>
    <message>
        <source>数据库密码</source>
        <translation>Database password</translation>
    </message>
    <message>
        <source>远程数据库插入错误,结果没有写入: %1</source>
        <translation>Inserting into the remote database failed, the result was not written: %1</translation>
    </message>
    <message>
        <source>远程数据库更新错误,结果没有写入: %1</source>
        <translation>Updating the remote database failed, the result was not written: %1</translation>
    </message>
    <message>
        <source>远程数据库提交失败,结果没有写入: %1</source>
        <translation>The remote database did not commit, the result was not written: %1</translation>
    </message>
    <message>
        <source>没有远程数据库连接,结果没有写入</source>
        <translation>No remote database connection: the result was not written</translation>
    </message>
    <message>
        <source>远程数据库无法连接,结果没有写入: %1</source>
        <translation>The remote database cannot be reached, the result was not written: %1</translation>
    </message>
    <message>
        <source>无结果表,数据库模式不上传</source>
        <translation>No result table: nothing written to the database</translation>
    </message>
    <message>
        <source>无结果表,不上传</source>
        <translation>No result table: not uploaded</translation>
    </message>
    <message>
        <source>重连失败,结果没有写入远程数据库: %1</source>
        <translation>Reconnecting failed, the result was not written to the remote database: %1</translation>
    </message>
    <message>
        <source>上传远程数据库失败: %1</source>
        <translation>Upload to the remote database failed: %1</translation>
    </message>
    <message>
        <source>连接远程数据库失败: %1</source>
        <translation>Connecting the remote database failed: %1</translation>
    </message>
    <message>
        <source>远程数据库无法连接: %1</source>
        <translation>The remote database cannot be reached: %1</translation>
    </message>
    <message>
        <source>测试编号为%1的不完整的行可能留在远程数据库中,无法删除: %2</source>
        <translation>An incomplete row of TestID %1 may be left in the remote database and could not be deleted: %2</translation>
    </message>
    <message>
        <source>远程数据库在回答之前断开了连接,不知道结果是否已写入: %1</source>
        <translation>The connection to the remote database ended before its answer: whether the result was written is not known: %1</translation>
    </message>
    <message numerus="yes">
        <source>数据库服务器%n秒内没有应答</source>
        <translation>
            <numerusform>The database server did not answer within %n second</numerusform>
            <numerusform>The database server did not answer within %n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>remotehttp</name>
    <message>
        <source>测量体成分结果</source>
        <translation>Body composition results</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>报告没有完整读取(%1),没有打印、保存或发送。请稍后再试。</source>
        <translation>The report could not be read in full (%1); it was not printed, saved or sent. Try again in a moment.</translation>
    </message>
    <message>
        <source>诊断太长，纸上只印得下其中一部分，其余以“…”截去。</source>
        <translation>The diagnosis is too long for its box: the paper shows only part of it, cut with “…”.</translation>
    </message>
    <message>
        <source>以下报告的诊断太长，纸上只印得下其中一部分，其余以“…”截去（共 %1 份）：</source>
        <translation>The diagnosis of these reports is too long for its box: the paper shows only part of it, cut with “…” (%1 in all):</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Diagnosis</translation>
    </message>
</context>
<context>
    <name>reportdlg</name>
    <message>
        <source>体成分分析报告</source>
        <translation>Body composition report</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>存为jpeg图片</source>
        <translation>Save as JPEG</translation>
    </message>
    <message>
        <source>存为PDF文件</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Diagnosis</translation>
    </message>
    <message>
        <source>保存诊断</source>
        <translation>Save diagnosis</translation>
    </message>
    <message>
        <source>医师姓名</source>
        <translation>Physician</translation>
    </message>
    <message>
        <source>默认诊断</source>
        <translation>Default diagnosis</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>文件未能保存：</source>
        <translation>The file could not be saved:</translation>
    </message>
    <message>
        <source>JPEG file</source>
        <translation>JPEG file</translation>
    </message>
    <message>
        <source>Files (*.jpg)</source>
        <translation>JPEG files (*.jpg)</translation>
    </message>
    <message>
        <source>保存完毕</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>PDF file</translation>
    </message>
    <message>
        <source>Files (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>打印机无法开始打印。</source>
        <translation>The printer could not start printing.</translation>
    </message>
    <message>
        <source>打印未能完成。</source>
        <translation>Printing could not be finished.</translation>
    </message>
    <message>
        <source>诊断未能保存：</source>
        <translation>The diagnosis could not be saved:</translation>
    </message>
    <message>
        <source>打印测试页</source>
        <translation>Print test page</translation>
    </message>
    <message>
        <source>使用专业报告纸</source>
        <translation>Preprinted report sheet</translation>
    </message>
    <message>
        <source>“%1”在此版本中尚不可用。</source>
        <translation>“%1” is not available in this version.</translation>
    </message>
    <message>
        <source>诊断或医师姓名已修改,尚未保存。是否保存?</source>
        <translation>The diagnosis or the physician's name was changed and is not saved yet. Save it?</translation>
    </message>
    <message>
        <source>重新读取</source>
        <translation>Read again</translation>
    </message>
    <message>
        <source>诊断和医师姓名无法读取:%1。为免覆盖保存的诊断,现在不能保存;请稍后按“重新读取”。</source>
        <translation>The diagnosis and physician could not be read: %1. So that the stored diagnosis is not overwritten, nothing can be saved now; press "Read again" in a moment.</translation>
    </message>
    <message>
        <source>报告无法从数据库读出:%1。报告上不显示保存的数值;请稍后按“重新读取”。</source>
        <translation>The report could not be read from the database: %1. No stored value is shown on it; press "Read again" in a moment.</translation>
    </message>
</context>
<context>
    <name>resultdlg</name>
    <message>
        <source>体重</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>总水分</source>
        <translation>Total water</translation>
    </message>
    <message>
        <source>脂肪</source>
        <translation>Fat</translation>
    </message>
    <message>
        <source>蛋白质</source>
        <translation>Protein</translation>
    </message>
    <message>
        <source>肌肉</source>
        <translation>Muscle</translation>
    </message>
    <message>
        <source>骨质</source>
        <translation>Bone</translation>
    </message>
    <message>
        <source>骨骼肌</source>
        <translation>Skeletal muscle</translation>
    </message>
    <message>
        <source>体质指数(BMI)</source>
        <translation>Body mass index(BMI)</translation>
    </message>
    <message>
        <source>体质指数</source>
        <translation>Body mass index</translation>
    </message>
    <message>
        <source>体脂率</source>
        <translation>Body fat rate</translation>
    </message>
    <message>
        <source>内脏脂肪指数</source>
        <translation>Visceral fat index</translation>
    </message>
    <message>
        <source>基础代谢</source>
        <translation>Basal metabolic rate</translation>
    </message>
    <message>
        <source>基础代谢率</source>
        <translation>Basal metabolic rate</translation>
    </message>
    <message>
        <source>水肿系数</source>
        <translation>Edema index</translation>
    </message>
    <message>
        <source>腰臀比</source>
        <translation>Waist-hip ratio</translation>
    </message>
    <message>
        <source>身体年龄</source>
        <translation>Body age</translation>
    </message>
    <message>
        <source>体型判定</source>
        <translation>Body type</translation>
    </message>
    <message>
        <source>健康评分</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>节段成分</source>
        <translation>Segment composition</translation>
    </message>
    <message>
        <source>节段水分</source>
        <translation>Segment water</translation>
    </message>
    <message>
        <source>单位编号</source>
        <translation>Site number</translation>
    </message>
    <message>
        <source>测试编号</source>
        <translation>Test ID</translation>
    </message>
    <message>
        <source>用户编号</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>出生年</source>
        <translation>Birth year</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>测量结果列表</source>
        <translation>Measurement results</translation>
    </message>
    <message>
        <source>全部测试数据列表(可通过右侧的下拉选择框筛选需要显示的项目)</source>
        <translation>All test results (choose the items to show in the drop-down list on the right)</translation>
    </message>
    <message>
        <source>请输入姓名或编号查询</source>
        <translation>Search by name or number</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>筛选</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>批量上传</source>
        <translation>Batch upload</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>Export data</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>测试序号</source>
        <translation>Test ID</translation>
    </message>
    <message>
        <source>出生年份</source>
        <translation>Birth year</translation>
    </message>
    <message>
        <source>查看报告</source>
        <translation>View report</translation>
    </message>
    <message>
        <source>批量打印</source>
        <translation>Batch print</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>测试年份与当前年份不同</source>
        <translation>The test year differs from the current year</translation>
    </message>
    <message>
        <source>是否按当前年份显示年龄?</source>
        <translation>Show the age as of the current year?</translation>
    </message>
    <message>
        <source>删除数据</source>
        <translation>Delete data</translation>
    </message>
    <message>
        <source>删除失败: %1</source>
        <translation>Delete failed: %1</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>没有选择记录！</source>
        <translation>No record selected!</translation>
    </message>
    <message>
        <source>你确定删除所选记录吗？</source>
        <translation>Delete the selected records?</translation>
    </message>
    <message>
        <source>正在删除数据，请等待...</source>
        <translation>Deleting, please wait...</translation>
    </message>
    <message>
        <source>没有选择记录，全部导出！</source>
        <translation>No record selected; every result will be exported!</translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>CSV file</translation>
    </message>
    <message>
        <source>Files (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>文件无法打开!</source>
        <translation>The file cannot be opened!</translation>
    </message>
    <message>
        <source>正在导出数据，请等待...</source>
        <translation>Exporting, please wait...</translation>
    </message>
    <message>
        <source>导出失败: %1</source>
        <translation>Export failed: %1</translation>
    </message>
    <message>
        <source>导出数据成功</source>
        <translation>Export finished</translation>
    </message>
    <message>
        <source>信息已保存在%1!</source>
        <translation>Saved to %1!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>导入数据</source>
        <translation>Import data</translation>
    </message>
    <message>
        <source>正在导入数据，请等待...</source>
        <translation>Importing, please wait...</translation>
    </message>
    <message>
        <source>导入失败,没有保存任何数据: %1</source>
        <translation>Import failed; nothing was saved: %1</translation>
    </message>
    <message>
        <source>导入数据成功</source>
        <translation>Import successful</translation>
    </message>
    <message>
        <source>信息已导入成功</source>
        <translation>The data was imported successfully</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>打印未能完成。</source>
        <translation>Printing could not be finished.</translation>
    </message>
    <message>
        <source>没有所选数据!</source>
        <translation>No data selected!</translation>
    </message>
    <message>
        <source>打印机无法开始打印。</source>
        <translation>The printer could not start printing.</translation>
    </message>
    <message>
        <source>正在打印，请等待...</source>
        <translation>Printing, please wait...</translation>
    </message>
    <message>
        <source>上传数据</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>批量数据上传失败:%1</source>
        <translation>The batch upload failed: %1</translation>
    </message>
    <message>
        <source>上传地址</source>
        <translation>Upload address</translation>
    </message>
    <message>
        <source>没有数据上传地址</source>
        <translation>No upload address is set</translation>
    </message>
    <message>
        <source>批量数据上传成功</source>
        <translation>Batch upload done</translation>
    </message>
    <message>
        <source>测试编号,仪器型号,单位标识,用户编号,姓名,性别,出生日期,身高(cm),测试日期,脂肪(kg),骨质(kg),蛋白质(kg),总水分(kg),细胞内液(kg),细胞外液(kg),肌肉(kg),去脂体重(kg),体重(kg),目标体重(kg),体重控制(kg),脂肪控制量(kg),肌肉控制量(kg),体脂百分比(%),骨骼肌(kg),BMI,腰臀比,基础代谢(kcal),全身水肿系数,内脏脂肪指数%,身体年龄,健康评分,体型,脂肪肝风险度%,躯干脂肪(kg),左上肢脂肪(kg),右上肢脂肪(kg),左下肢脂肪(kg),右下肢脂肪(kg),躯干肌肉(kg),左上肢肌肉(kg),右上肢肌肉(kg),左下肢肌肉(kg),右下肢肌肉(kg),躯干骨质(kg),左上肢骨质(kg),右上肢骨质(kg),左下肢骨质(kg),右下肢骨质(kg),躯干去脂体重(kg),左上肢去脂体重(kg),右上肢去脂体重(kg),左下肢去脂体重(kg),右下肢去脂体重(kg),躯干水分(kg),左上肢水分(kg),右上肢水分(kg),左下肢水分(kg),右下肢水分(kg),躯干内水(kg),左上肢内水(kg),右上肢内水(kg),左下肢内水(kg),右下肢内水(kg),躯干外水(kg),左上肢外水(kg),右上肢外水(kg),左下肢外水(kg),右下肢外水(kg),躯干水肿系数,左上肢水肿系数,右上肢水肿系数,左下肢水肿系数,右下肢水肿系数,RA5,LA5,TR5,LL5,RL5,RA50,LA50,TR50,LL50,RL50,RA100,LA100,TR100,LL100,RL100,RA250,LA250,TR250,LL250,RL250,RA500,LA500,TR500,LL500,RL500,T5KCH1,T5KCH2,T5KCH3,T5KCH4,T5KCH5,T5KCH6,T50KCH1,T50KCH2,T50KCH3,T50KCH4,T50KCH5,T50KCH6,T100KCH1,T100KCH2,T100KCH3,T100KCH4,T100KCH5,T100KCH6,T250KCH1,T250KCH2,T250KCH3,T250KCH4,T250KCH5,T250KCH6,T500KCH1,T500KCH2,T500KCH3,T500KCH4,T500KCH5,T500KCH6,四肢骨骼肌指数(ASMI),多余水分OH,干体重DW,主治医生姓名,体重上限(kg),体重下限(kg),总水分上限(kg),总水分下限(kg),细胞内液上限(kg),细胞内液下限(kg),细胞外液上限(kg),细胞外液下限(kg),水肿系数上限,水肿系数下限,蛋白质上限(kg),蛋白质下限(kg),骨质上限(kg),骨质下限(kg),脂肪上限(kg),脂肪下限(kg),体脂百分比上限(%),体脂百分比下限(%),肌肉上限(kg),肌肉下限(kg),骨骼肌上限(kg),骨骼肌下限(kg),BMI上限,BMI下限,腰臀比上限,腰臀比下限,诊断,皮下脂肪(kg),出生月,出生日</source>
        <translation>Test ID,Device model,Site ID,User number,Name,Sex,Date of birth,Height(cm),Test date,Fat(kg),Bone(kg),Protein(kg),Total water(kg),ICW(kg),ECW(kg),Muscle(kg),Lean body mass(kg),Weight(kg),Target weight(kg),Weight control(kg),Fat control(kg),Muscle control(kg),Body fat(%),Skeletal muscle(kg),BMI,Waist-hip ratio,BMR(kcal),Edema index,Visceral fat index%,Body age,Health score,Body type,Fatty liver risk%,Trunk fat(kg),Left arm fat(kg),Right arm fat(kg),Left leg fat(kg),Right leg fat(kg),Trunk muscle(kg),Left arm muscle(kg),Right arm muscle(kg),Left leg muscle(kg),Right leg muscle(kg),Trunk bone(kg),Left arm bone(kg),Right arm bone(kg),Left leg bone(kg),Right leg bone(kg),Trunk lean mass(kg),Left arm lean mass(kg),Right arm lean mass(kg),Left leg lean mass(kg),Right leg lean mass(kg),Trunk water(kg),Left arm water(kg),Right arm water(kg),Left leg water(kg),Right leg water(kg),Trunk ICW(kg),Left arm ICW(kg),Right arm ICW(kg),Left leg ICW(kg),Right leg ICW(kg),Trunk ECW(kg),Left arm ECW(kg),Right arm ECW(kg),Left leg ECW(kg),Right leg ECW(kg),Trunk edema index,Left arm edema index,Right arm edema index,Left leg edema index,Right leg edema index,RA5,LA5,TR5,LL5,RL5,RA50,LA50,TR50,LL50,RL50,RA100,LA100,TR100,LL100,RL100,RA250,LA250,TR250,LL250,RL250,RA500,LA500,TR500,LL500,RL500,T5KCH1,T5KCH2,T5KCH3,T5KCH4,T5KCH5,T5KCH6,T50KCH1,T50KCH2,T50KCH3,T50KCH4,T50KCH5,T50KCH6,T100KCH1,T100KCH2,T100KCH3,T100KCH4,T100KCH5,T100KCH6,T250KCH1,T250KCH2,T250KCH3,T250KCH4,T250KCH5,T250KCH6,T500KCH1,T500KCH2,T500KCH3,T500KCH4,T500KCH5,T500KCH6,ASMI,Excess water OH,Dry weight DW,Physician,Weight max(kg),Weight min(kg),Total water max(kg),Total water min(kg),ICW max(kg),ICW min(kg),ECW max(kg),ECW min(kg),Edema index max,Edema index min,Protein max(kg),Protein min(kg),Bone max(kg),Bone min(kg),Fat max(kg),Fat min(kg),Body fat max(%),Body fat min(%),Muscle max(kg),Muscle min(kg),Skeletal muscle max(kg),Skeletal muscle min(kg),BMI max,BMI min,Waist-hip ratio max,Waist-hip ratio min,Diagnosis,Subcutaneous fat(kg),Birth month,Birth day</translation>
    </message>
    <message>
        <source>第%1行: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>正在上传数据，请等待...</source>
        <translation>Uploading data, please wait...</translation>
    </message>
    <message>
        <source>批量上传已取消。</source>
        <translation>The batch upload was cancelled.</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Sorting</translation>
    </message>
    <message>
        <source>正在排序,请等待...</source>
        <translation>Sorting, please wait...</translation>
    </message>
    <message>
        <source>测量结果列表未能读出:%1。请稍后按“返回”重新读取。</source>
        <translation>The list of results could not be read: %1. Press "Back" later to read it again.</translation>
    </message>
    <message>
        <source>排序未能完成:%1。列表保持原来的顺序。</source>
        <translation>The sort could not be finished: %1. The list keeps its order.</translation>
    </message>
    <message>
        <source>所选记录中有的还没有从数据库读出(数据库正被其他程序使用),没有删除任何记录。请稍后再试。</source>
        <translation>Some of the selected records have not been read from the database yet (another program is using it). Nothing was deleted. Please try again later.</translation>
    </message>
    <message>
        <source>已取消,没有导出任何数据</source>
        <translation>Cancelled; nothing was exported</translation>
    </message>
    <message>
        <source>已取消,没有写出文件</source>
        <translation>Cancelled: no file was written</translation>
    </message>
    <message>
        <source>批量数据上传结果不明:%1</source>
        <translation>Batch upload outcome unknown: %1</translation>
    </message>
    <message numerus="yes">
        <source>已取消,已删除 %n 条</source>
        <translation>
            <numerusform>Cancelled; %n row deleted</numerusform>
            <numerusform>Cancelled; %n rows deleted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已删除 %n 条记录</source>
        <translation>
            <numerusform>%n record deleted</numerusform>
            <numerusform>%n records deleted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>另有%n行未列出,见日志</source>
        <translation>
            <numerusform>%n more line not listed, see the log</numerusform>
            <numerusform>%n more lines not listed, see the log</numerusform>
        </translation>
    </message>
    <message>
        <source>%1,%2,%3,%4</source>
        <translation>%1, %2, %3, %4</translation>
    </message>
    <message numerus="yes">
        <source>读取 %n 行</source>
        <translation>
            <numerusform>%n line read</numerusform>
            <numerusform>%n lines read</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>导入 %n 条</source>
        <translation>
            <numerusform>%n result imported</numerusform>
            <numerusform>%n results imported</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已存在 %n 条</source>
        <translation>
            <numerusform>%n result already present</numerusform>
            <numerusform>%n results already present</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>跳过 %n 行</source>
        <translation>
            <numerusform>%n line skipped</numerusform>
            <numerusform>%n lines skipped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已取消,已导入 %n 条</source>
        <translation>
            <numerusform>Cancelled; %n row imported</numerusform>
            <numerusform>Cancelled; %n rows imported</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已取消,已打印 %n 页</source>
        <translation>
            <numerusform>Cancelled: %n page printed</numerusform>
            <numerusform>Cancelled: %n pages printed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已送达 %n 条,分部分发送:%1</source>
        <translation>
            <numerusform>%n result delivered, sent in parts: %1</numerusform>
            <numerusform>%n results delivered, sent in parts: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>结果不明 %n 条:已发出,但没有等到服务器的回答,不知道它是否收到了。</source>
        <translation>
            <numerusform>%n result outcome unknown: it was sent, but no answer of the server came; whether it received it is not known.</numerusform>
            <numerusform>%n results outcome unknown: they were sent, but no answer of the server came; whether it received them is not known.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>没有送达 %n 条,请重新选择后再上传。</source>
        <translation>
            <numerusform>%n result was not delivered; select it again and upload.</numerusform>
            <numerusform>%n results were not delivered; select them again and upload.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个测试编号没有保存的结果,没有发送。</source>
        <translation>
            <numerusform>%n selected TestID has no stored result; nothing was sent for it.</numerusform>
            <numerusform>%n selected TestIDs have no stored result; nothing was sent for them.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <source>凭据存储</source>
        <translation>Credential store</translation>
    </message>
    <message>
        <source>系统的凭据存储无法访问:远程数据库和FTP服务器的密码没有读取,本次运行使用设置表中的默认值。请检查系统的密钥环(凭据管理器)后重新启动软件。</source>
        <translation>The system's credential store could not be reached: the passwords of the remote database and the FTP server were not read, and this run uses the defaults from the settings tables. Check the system's keyring (credential manager) and start the program again.</translation>
    </message>
    <message>
        <source>本地数据库 %1 不能写入(%2)。
测量结果、人员和设置的修改都不会保存。请检查数据库文件和软件所在文件夹是否只读,然后重新启动软件。</source>
        <translation>The local database %1 cannot be written (%2).
Results, persons and changed settings will not be saved. Check whether the database file or the program's folder is read-only, then start the program again.</translation>
    </message>
    <message>
        <source>无法保存</source>
        <translation>Cannot be saved</translation>
    </message>
    <message>
        <source>本地数据库 %1 正被其他程序占用,软件等待后仍无法读取,无法启动。
请关闭正在使用这个文件的程序(例如数据库工具或另一个正在运行的本软件),然后重新启动软件。</source>
        <translation>The local database %1 is held by another program and could still not be read after waiting, so the program cannot start.
Close the program that is using this file (a database tool, or another copy of this program that is running), then start the program again.</translation>
    </message>
    <message>
        <source>本地数据库文件 %1 已损坏:缺少 %2。软件没有改动这个文件,无法启动。
请用最近的备份(备份文件夹中以 quenmoraxdb 开头、带日期时间的 .db 文件)替换 %1,然后重新启动软件。</source>
        <translation>The local database file %1 is damaged, it lacks: %2. The program has not changed this file and cannot start.
Replace %1 with the latest backup (the .db file in the backup folder whose name starts with quenmoraxdb followed by a date and time), then start the program again.</translation>
    </message>
    <message>
        <source>数据库被占用</source>
        <translation>Database in use</translation>
    </message>
    <message>
        <source>本地数据库 %1 正被其他程序占用,软件等待后仍不能写入(%2)。
在它释放之前,测量结果、人员和设置的修改无法保存;释放之后会照常保存。如果这个提示反复出现,请关闭正在使用这个文件的程序。</source>
        <translation>The local database %1 is held by another program and could still not be written after waiting (%2).
Until it is released, results, persons and changed settings cannot be saved; once it is released they are saved as usual. If this message keeps appearing, close the program that is using this file.</translation>
    </message>
    <message>
        <source>本地数据库 %1 不存在,需要新建,但它所在的文件夹 %2 是只读的,无法新建,软件无法启动。
请让这个文件夹可以写入,或者放入原来的数据库文件(或最近的备份),然后重新启动软件。</source>
        <translation>The local database %1 does not exist and has to be created, but its folder %2 is read-only, so it cannot be created and the program cannot start.
Make the folder writable, or put the original database file (or the latest backup) there, then start the program again.</translation>
    </message>
    <message>
        <source>本地数据库文件 %1 是空的,需要在其中新建数据库,但它所在的文件夹 %2 是只读的,无法写入,软件无法启动。
请让这个文件夹可以写入,或者用原来的数据库文件(或最近的备份)替换它,然后重新启动软件。</source>
        <translation>The local database file %1 is empty and a database has to be created in it, but its folder %2 is read-only, so nothing can be written and the program cannot start.
Make the folder writable, or replace the file with the original database file (or the latest backup), then start the program again.</translation>
    </message>
    <message>
        <source>本地数据库文件 %1 是空的,需要在其中新建数据库,但这个文件是只读的,软件无法启动。
请取消这个文件的只读属性,或者用原来的数据库文件(或最近的备份)替换它,然后重新启动软件。</source>
        <translation>The local database file %1 is empty and a database has to be created in it, but the file is read-only, so the program cannot start.
Remove the read-only attribute of the file, or replace it with the original database file (or the latest backup), then start the program again.</translation>
    </message>
    <message>
        <source>日志文件 %1 不能写入(%2),日志可能不完整。</source>
        <translation>The log file %1 cannot be written (%2); the log may be incomplete.</translation>
    </message>
    <message numerus="yes">
        <source>软件正在结束:还有 %n 条结果正在发送到远程数据库或服务器,最多再等 %1 秒。
没有发送完的结果仍保存在本机,可以以后再发送。</source>
        <translation>
            <numerusform>The program is ending: %n result is still being sent to the remote database or servers; waiting at most %1 s more.
Results not sent stay stored on this computer and can be sent later.</numerusform>
            <numerusform>The program is ending: %n results are still being sent to the remote database or servers; waiting at most %1 s more.
Results not sent stay stored on this computer and can be sent later.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>storage</name>
    <message>
        <source>本地数据库文件 quenmoraxdb.db 已损坏(%1)。
为保护已保存的数据,本次运行不再向数据库写入任何内容:新的测量结果和修改都不会保存。
请关闭软件,用最近的备份(备份文件夹中以 quenmoraxdb 开头、带日期时间的 .db 文件)替换 quenmoraxdb.db,然后重新启动软件。</source>
        <translation>The local database file quenmoraxdb.db is damaged (%1).
To protect the data already saved, nothing more is written to it in this run: new results and changes will not be saved.
Close the program, replace quenmoraxdb.db with the latest backup (the .db file in the backup folder whose name starts with quenmoraxdb followed by a date and time), then start the program again.</translation>
    </message>
    <message>
        <source>数据库文件或其所在文件夹是只读的</source>
        <translation>the database file or its folder is read-only</translation>
    </message>
    <message>
        <source>数据库正被其他程序使用,请稍后再试</source>
        <translation>the database is in use by another program; try again in a moment</translation>
    </message>
    <message>
        <source>磁盘已满</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>数据库文件已损坏</source>
        <translation>the database file is damaged</translation>
    </message>
    <message>
        <source>已有相同编号的记录</source>
        <translation>a record with the same number already exists</translation>
    </message>
    <message>
        <source>数据库文件无法读写</source>
        <translation>the database file cannot be read or written</translation>
    </message>
    <message>
        <source>原因不明</source>
        <translation>reason unknown</translation>
    </message>
    <message>
        <source>数据库报告:%1</source>
        <translation>the database says: %1</translation>
    </message>
    <message>
        <source>本地数据库正被其他程序占用,正在等待它释放(已等待 %1 秒,最多等待 %2 秒)……</source>
        <translation>Another program is holding the local database; waiting for it to be released (waited %1 s of at most %2 s)…</translation>
    </message>
    <message>
        <source>设置无法读取:%1。软件使用默认设置;请关闭占用数据库的程序后重新启动软件。</source>
        <translation>The settings could not be read: %1. The program uses its default settings; close the program that holds the database and start the program again.</translation>
    </message>
    <message>
        <source>等待数据库…</source>
        <translation>Waiting for the database…</translation>
    </message>
    <message>
        <source>本地数据库正被其他程序占用,这一行还没有读出,数据库空闲后自动显示</source>
        <translation>Another program is using the local database: this row has not been read yet and will show once the database is free</translation>
    </message>
    <message>
        <source>要保存的记录在数据库中不存在</source>
        <translation>The record to be saved is not in the database</translation>
    </message>
</context>
<context>
    <name>storage::foodcsv</name>
    <message>
        <source>空行</source>
        <translation>Empty line</translation>
    </message>
    <message>
        <source>格式不全</source>
        <translation>too few fields</translation>
    </message>
    <message>
        <source>没有食物名称</source>
        <translation>no food name</translation>
    </message>
    <message>
        <source>营养成分不是数字</source>
        <translation>a nutrient value is not a number</translation>
    </message>
</context>
<context>
    <name>tabdlg</name>
    <message>
        <source>报告纸打印模块调整</source>
        <translation>Report sheet print adjustment</translation>
    </message>
    <message>
        <source>M1军人版</source>
        <translation>M1 military</translation>
    </message>
    <message>
        <source>K4军人版</source>
        <translation>K4 military</translation>
    </message>
</context>
<context>
    <name>testBCADlg</name>
    <message>
        <source>此部分数据无法解析</source>
        <translation>This part could not be read</translation>
    </message>
    <message>
        <source>体成分仪正常待机</source>
        <translation>Instrument ready</translation>
    </message>
    <message>
        <source>正在测试中</source>
        <translation>Test running</translation>
    </message>
    <message>
        <source>体重已得到</source>
        <translation>Weight measured</translation>
    </message>
    <message>
        <source>体重测量出错</source>
        <translation>Weight measurement error</translation>
    </message>
    <message>
        <source>测试完毕,有新数据</source>
        <translation>Test finished; new data</translation>
    </message>
    <message>
        <source>测量出错</source>
        <translation>Measurement error</translation>
    </message>
    <message>
        <source>Inquring</source>
        <translation>Querying</translation>
    </message>
    <message>
        <source>查询完成,没有新数据</source>
        <translation>Query finished; no new data</translation>
    </message>
    <message>
        <source>体成分仪查询完成</source>
        <translation>Instrument query finished</translation>
    </message>
    <message>
        <source>体成分仪查询出错</source>
        <translation>Instrument query failed</translation>
    </message>
    <message>
        <source>体成分仪已进入主控模式</source>
        <translation>Instrument is in PC control mode</translation>
    </message>
    <message>
        <source>收到个人信息</source>
        <translation>Personal data received</translation>
    </message>
    <message>
        <source>开始测试</source>
        <translation>Start test</translation>
    </message>
    <message>
        <source>收到软件版本</source>
        <translation>Software version received</translation>
    </message>
    <message>
        <source>收到硬件版本</source>
        <translation>Hardware version received</translation>
    </message>
    <message>
        <source>主控已取消</source>
        <translation>PC control ended</translation>
    </message>
    <message>
        <source>查询下一条记录</source>
        <translation>Query next record</translation>
    </message>
    <message>
        <source>个人信息数据: </source>
        <translation>Personal data: </translation>
    </message>
    <message>
        <source>全身成分数据: </source>
        <translation>Whole-body data: </translation>
    </message>
    <message>
        <source>节段数据: </source>
        <translation>Segment data: </translation>
    </message>
    <message>
        <source>阻抗数据: </source>
        <translation>Impedance data: </translation>
    </message>
    <message>
        <source>成分仪拒绝传输数据</source>
        <translation>Instrument refused the transfer</translation>
    </message>
    <message>
        <source>收到批量数据！！！</source>
        <translation>Batch data received!</translation>
    </message>
    <message>
        <source>体成分仪空闲,型号:</source>
        <translation>Instrument ready, model:</translation>
    </message>
    <message>
        <source>体成分仪已进入主控模式,发送人员信息</source>
        <translation>Instrument is in PC control mode; sending the person details</translation>
    </message>
    <message>
        <source>体成分仪正在测量体重</source>
        <translation>Instrument is measuring weight</translation>
    </message>
    <message>
        <source>体重测量完毕</source>
        <translation>Weight measurement finished</translation>
    </message>
    <message>
        <source>正在测量体成分</source>
        <translation>Measuring body composition</translation>
    </message>
    <message>
        <source>测试完毕,有新数据尚未读取</source>
        <translation>Test finished; new data not yet read</translation>
    </message>
    <message>
        <source>正在查询数据</source>
        <translation>Querying data</translation>
    </message>
    <message>
        <source>数据查询完毕,有数据可传输</source>
        <translation>Query finished; data ready for transfer</translation>
    </message>
    <message>
        <source>批量传输模式下,一条数据已传完,继续传输数据……</source>
        <translation>Batch transfer: one record done, continuing…</translation>
    </message>
    <message>
        <source>数据传输完毕,无新数据</source>
        <translation>Transfer finished; no new data</translation>
    </message>
    <message>
        <source>体重测量失败</source>
        <translation>Weight measurement failed</translation>
    </message>
    <message>
        <source>体成分测量失败</source>
        <translation>Body composition measurement failed</translation>
    </message>
    <message>
        <source>体成分仪正常待机,型号:</source>
        <translation>Instrument ready, model:</translation>
    </message>
    <message>
        <source>进入主控模式失败</source>
        <translation>Could not enter PC control mode</translation>
    </message>
    <message>
        <source>主控取消失败</source>
        <translation>Could not end PC control</translation>
    </message>
    <message>
        <source>成功接收测试者信息</source>
        <translation>Person details received</translation>
    </message>
    <message>
        <source>接收测试者信息失败</source>
        <translation>Person details not received</translation>
    </message>
    <message>
        <source>无回复或其他情况</source>
        <translation>No reply or other state</translation>
    </message>
    <message>
        <source>串口已连接</source>
        <translation>Serial port connected</translation>
    </message>
    <message>
        <source>串口未连接</source>
        <translation>Serial port not connected</translation>
    </message>
    <message>
        <source>体成分仪通讯协议测试</source>
        <translation>Instrument protocol test</translation>
    </message>
    <message>
        <source>查询仪器状态</source>
        <translation>Query instrument state</translation>
    </message>
    <message>
        <source>PC主控开始</source>
        <translation>Start PC control</translation>
    </message>
    <message>
        <source>发模拟个人基本信息</source>
        <translation>Send sample person</translation>
    </message>
    <message>
        <source>接收成分仪个人基本信息</source>
        <translation>Read personal data</translation>
    </message>
    <message>
        <source>接收成分仪全身测试数据</source>
        <translation>Read whole-body data</translation>
    </message>
    <message>
        <source>接收成分仪节段测试数据</source>
        <translation>Read segment data</translation>
    </message>
    <message>
        <source>接收成分仪阻抗数据</source>
        <translation>Read impedance data</translation>
    </message>
    <message>
        <source>取消PC主控</source>
        <translation>End PC control</translation>
    </message>
    <message>
        <source>查询体成分仪软件版本</source>
        <translation>Query software version</translation>
    </message>
    <message>
        <source>查询体成分仪硬件版本</source>
        <translation>Query hardware version</translation>
    </message>
    <message>
        <source>向成分仪发减衣服重量(衣服重量)</source>
        <translation>Send clothes weight to the instrument</translation>
    </message>
    <message>
        <source>串口指令</source>
        <translation>Serial commands</translation>
    </message>
    <message>
        <source>开始主控测试</source>
        <translation>Start PC test</translation>
    </message>
    <message>
        <source>发送模拟人员信息</source>
        <translation>Send sample person</translation>
    </message>
    <message>
        <source>查询数据</source>
        <translation>Query data</translation>
    </message>
    <message>
        <source>要求批量传输</source>
        <translation>Request batch transfer</translation>
    </message>
    <message>
        <source>开始批量传输</source>
        <translation>Start batch transfer</translation>
    </message>
    <message>
        <source>结束批量传输</source>
        <translation>End batch transfer</translation>
    </message>
    <message>
        <source>导出阻抗</source>
        <translation>Export impedance</translation>
    </message>
    <message>
        <source>取消主控测试</source>
        <translation>Cancel PC test</translation>
    </message>
    <message>
        <source>错误的命令</source>
        <translation>Invalid command</translation>
    </message>
    <message>
        <source>网口指令</source>
        <translation>Network commands</translation>
    </message>
    <message>
        <source>发送指令</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>清空指令</source>
        <translation>Clear command</translation>
    </message>
    <message>
        <source>清空信号</source>
        <translation>Clear received</translation>
    </message>
    <message>
        <source>连接仪器</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>手动刷新串口状态</source>
        <translation>Refresh serial port</translation>
    </message>
    <message>
        <source>手动刷新网口状态</source>
        <translation>Refresh network port</translation>
    </message>
    <message>
        <source>串口状态</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>网口状态</source>
        <translation>Network port</translation>
    </message>
    <message>
        <source>指令</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>指令(hex)</source>
        <translation>Command (hex)</translation>
    </message>
    <message>
        <source>接收的信号(hex)</source>
        <translation>Received (hex)</translation>
    </message>
    <message>
        <source>接收的信息</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>未选择串口,请在'连接与设置-端口设置-扫描串口'</source>
        <translation>No serial port chosen; see 'Settings - Port settings - Scan ports'</translation>
    </message>
    <message>
        <source>串口打开出错！</source>
        <translation>Could not open the serial port!</translation>
    </message>
    <message>
        <source>串口打开出错,请检查接口状态或更换串口号</source>
        <translation>Could not open the serial port; check the connection or choose another port</translation>
    </message>
    <message>
        <source>串口打开成功</source>
        <translation>Serial port opened</translation>
    </message>
    <message>
        <source>正在连接中,请稍等……</source>
        <translation>Connecting, please wait…</translation>
    </message>
    <message>
        <source>已断开,停止接收仪器信号</source>
        <translation>Disconnected; no longer receiving from the instrument</translation>
    </message>
    <message>
        <source>已串口已关闭</source>
        <translation>Serial port closed</translation>
    </message>
    <message>
        <source>断开TCP连接</source>
        <translation>Disconnect TCP</translation>
    </message>
    <message>
        <source>网口已关闭</source>
        <translation>Network port closed</translation>
    </message>
    <message>
        <source>将全部测试数据存入数据库---------------------------</source>
        <translation>Storing all test data in the database---------------------------</translation>
    </message>
    <message>
        <source>网口未打开</source>
        <translation>Network port not open</translation>
    </message>
    <message>
        <source>网口已连接</source>
        <translation>Network port connected</translation>
    </message>
</context>
<context>
    <name>textencoding</name>
    <message>
        <source>简体中文 (GB18030)</source>
        <translation>Simplified Chinese (GB18030)</translation>
    </message>
    <message>
        <source>繁体中文 (Big5)</source>
        <translation>Traditional Chinese (Big5)</translation>
    </message>
    <message>
        <source>西欧文字 (Windows-1252)</source>
        <translation>Western European (Windows-1252)</translation>
    </message>
    <message>
        <source>中欧文字 (Windows-1250)</source>
        <translation>Central European (Windows-1250)</translation>
    </message>
    <message>
        <source>西里尔文字 (Windows-1251)</source>
        <translation>Cyrillic (Windows-1251)</translation>
    </message>
    <message>
        <source>日文 (Shift_JIS)</source>
        <translation>Japanese (Shift_JIS)</translation>
    </message>
    <message>
        <source>韩文 (EUC-KR)</source>
        <translation>Korean (EUC-KR)</translation>
    </message>
    <message>
        <source>Unicode (UTF-8)</source>
        <translation>Unicode (UTF-8)</translation>
    </message>
    <message>
        <source>系统编码 (%1)</source>
        <translation>System encoding (%1)</translation>
    </message>
</context>
<context>
    <name>tls</name>
    <message>
        <source>服务器的证书不受信任(自签名或签发机构未知)</source>
        <translation>the server's certificate is not trusted (self-signed or issued by an unknown authority)</translation>
    </message>
    <message>
        <source>服务器的证书已过期</source>
        <translation>the server's certificate has expired</translation>
    </message>
    <message>
        <source>服务器的证书尚未生效(请检查本机的日期和时间)</source>
        <translation>the server's certificate is not valid yet (check this computer's date and time)</translation>
    </message>
    <message>
        <source>服务器的证书不是为这个地址签发的</source>
        <translation>the server's certificate was issued for another address</translation>
    </message>
    <message>
        <source>服务器的证书已被吊销</source>
        <translation>the server's certificate has been revoked</translation>
    </message>
    <message>
        <source>服务器的证书无法验证(%1)</source>
        <translation>the server's certificate cannot be verified (%1)</translation>
    </message>
    <message>
        <source>证书文件“%1”无法读取:%2</source>
        <translation>The certificate file “%1” cannot be read: %2</translation>
    </message>
    <message>
        <source>证书文件“%1”中没有证书</source>
        <translation>The certificate file “%1” holds no certificate</translation>
    </message>
    <message>
        <source>安全连接被拒绝:%1</source>
        <translation>Secure connection refused: %1</translation>
    </message>
</context>
<context>
    <name>upload</name>
    <message>
        <source>ftp:端口号无效</source>
        <translation>FTP: the port number is not valid</translation>
    </message>
    <message>
        <source>ftp:IP地址无效</source>
        <translation>FTP: the server address is not valid</translation>
    </message>
    <message>
        <source>FTP服务器IP</source>
        <translation>FTP server IP</translation>
    </message>
    <message>
        <source>FTP服务器用户名</source>
        <translation>FTP user</translation>
    </message>
    <message>
        <source>FTP服务器密码</source>
        <translation>FTP password</translation>
    </message>
    <message>
        <source>FTP上传路径</source>
        <translation>FTP upload folder</translation>
    </message>
    <message>
        <source>报告图片文件名</source>
        <translation>Report picture file name</translation>
    </message>
    <message>
        <source>结果数据</source>
        <translation>the result data</translation>
    </message>
    <message>
        <source>报告图片</source>
        <translation>the report picture</translation>
    </message>
    <message>
        <source>服务器认为请求无效</source>
        <translation>the server found the request invalid</translation>
    </message>
    <message>
        <source>服务器要求登录</source>
        <translation>the server asks for a login</translation>
    </message>
    <message>
        <source>服务器拒绝访问</source>
        <translation>the server refuses access</translation>
    </message>
    <message>
        <source>服务器上没有这个地址,请检查上传地址</source>
        <translation>the server has no such address, please check the upload address</translation>
    </message>
    <message>
        <source>这个地址不接受上传,请检查上传地址</source>
        <translation>this address does not take uploads, please check the upload address</translation>
    </message>
    <message>
        <source>服务器等待请求超时</source>
        <translation>the server timed out waiting for the request</translation>
    </message>
    <message>
        <source>数据太大,服务器不接受</source>
        <translation>the data is too large for the server</translation>
    </message>
    <message>
        <source>服务器内部出错</source>
        <translation>internal error of the server</translation>
    </message>
    <message>
        <source>服务器前面的网关出错</source>
        <translation>the gateway in front of the server failed</translation>
    </message>
    <message>
        <source>服务器暂时无法服务,请稍后再试</source>
        <translation>the server is unavailable for now, please try again later</translation>
    </message>
    <message>
        <source>服务器前面的网关等待超时</source>
        <translation>the gateway in front of the server timed out</translation>
    </message>
    <message>
        <source>服务器把请求转到了别处,请检查上传地址</source>
        <translation>the server redirected the request, please check the upload address</translation>
    </message>
    <message>
        <source>服务器不接受这个请求</source>
        <translation>the server does not accept this request</translation>
    </message>
    <message>
        <source>服务器出错</source>
        <translation>server error</translation>
    </message>
    <message>
        <source>服务器在回答之前关闭了连接</source>
        <translation>the server closed the connection before answering</translation>
    </message>
    <message>
        <source>找不到服务器,请检查地址</source>
        <translation>server not found, please check the address</translation>
    </message>
    <message>
        <source>连接服务器超时</source>
        <translation>connecting to the server timed out</translation>
    </message>
    <message>
        <source>网络不通</source>
        <translation>the network is down</translation>
    </message>
    <message>
        <source>服务器不接受用户名或密码</source>
        <translation>the server does not accept the user name or password</translation>
    </message>
    <message>
        <source>服务器回答“%1”</source>
        <translation>the server answered "%1"</translation>
    </message>
    <message>
        <source>,服务器上没有上传文件夹%1,请检查FTP上传路径</source>
        <translation>; the server has no upload folder %1, please check the FTP upload path</translation>
    </message>
    <message>
        <source>,FTP服务器自己的磁盘无法写入(可能已满)</source>
        <translation>; the FTP server cannot write to its own disk (it may be full)</translation>
    </message>
    <message>
        <source>,FTP用户在这个文件夹没有写入权限</source>
        <translation>; the FTP user may not write into this folder</translation>
    </message>
    <message>
        <source>。服务器上可能留下了不完整的文件%1,请删除它或重新上传</source>
        <translation>. An incomplete file %1 may be left on the server: delete it or upload again</translation>
    </message>
    <message>
        <source>连接被拒绝:这个地址和端口上没有服务器应答</source>
        <translation>connection refused: no server answers at this address and port</translation>
    </message>
    <message>
        <source>数据连接失败:%1</source>
        <translation>the data connection failed: %1</translation>
    </message>
    <message>
        <source>服务器不接受用户名或密码,服务器回答“%1”</source>
        <translation>the server does not accept the user name or password; the server answered "%1"</translation>
    </message>
    <message>
        <source>。服务器上可能留下了空文件%1,请删除它或重新上传</source>
        <translation>. An empty file %1 may be left on the server: delete it or upload again</translation>
    </message>
    <message>
        <source>服务器只接受加密的连接(FTPS),本程序以普通FTP上传,服务器回答“%1”</source>
        <translation>the server takes only encrypted connections (FTPS) and this program uploads by plain FTP; the server answered "%1"</translation>
    </message>
</context>
<context>
    <name>upload::ResultUploads</name>
    <message>
        <source>无post上传地址,不上传</source>
        <translation>No upload address set: nothing uploaded</translation>
    </message>
    <message>
        <source>没有测试编号为%1的结果,不上传</source>
        <translation>There is no result with the test ID %1: nothing uploaded</translation>
    </message>
    <message>
        <source>结果%1无法读取,不上传:%2</source>
        <translation>The result %1 cannot be read, nothing uploaded: %2</translation>
    </message>
    <message>
        <source>结果%1没有保存的报告图片,图片未上传</source>
        <translation>No report picture was saved for the result %1: the picture was not uploaded</translation>
    </message>
    <message>
        <source>ftp:IP地址为空</source>
        <translation>FTP: no server address set</translation>
    </message>
    <message>
        <source>ftp:端口号为空</source>
        <translation>FTP: no port set</translation>
    </message>
    <message>
        <source>ftp:服务器用户为空</source>
        <translation>FTP: no user set</translation>
    </message>
    <message>
        <source>ftp:服务器密码为空</source>
        <translation>FTP: no password set</translation>
    </message>
    <message>
        <source>ftp:服务器路径不可读</source>
        <translation>FTP: no server folder set</translation>
    </message>
    <message>
        <source>FTP上传中</source>
        <translation>FTP upload under way</translation>
    </message>
    <message>
        <source>数据上传成功!</source>
        <translation>Result uploaded!</translation>
    </message>
    <message>
        <source>Post上传失败:%1</source>
        <translation>Uploading the result failed: %1</translation>
    </message>
    <message>
        <source>报告图片上传成功!</source>
        <translation>Report picture uploaded!</translation>
    </message>
    <message>
        <source>报告图片上传失败:%1</source>
        <translation>Uploading the report picture failed: %1</translation>
    </message>
    <message>
        <source>报告FTP上传成功!</source>
        <translation>Report picture uploaded by FTP!</translation>
    </message>
    <message>
        <source>报告图片上传失败!请检查FTP连接:%1</source>
        <translation>Uploading the report picture by FTP failed! Please check the FTP connection: %1</translation>
    </message>
    <message>
        <source>结果数据没有上传,报告图片也没有上传</source>
        <translation>The result was not uploaded, so neither was the report picture</translation>
    </message>
    <message>
        <source>上传数据</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>上传报告图片</source>
        <translation>Report picture upload</translation>
    </message>
    <message>
        <source>报告图片文件名</source>
        <translation>Report picture file name</translation>
    </message>
</context>
<context>
    <name>upload::Uploader</name>
    <message>
        <source>报告图片%1无法读取:%2</source>
        <translation>The report picture %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>服务器的回答为空</source>
        <translation>The server's answer was empty</translation>
    </message>
    <message>
        <source>服务器的回答不是%1</source>
        <translation>The server did not answer %1</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>,服务器回答“%1”</source>
        <translation>; the server answered "%1"</translation>
    </message>
    <message>
        <source>服务器%1没有接收%2:%3</source>
        <translation>Server %1 did not take %2: %3</translation>
    </message>
    <message>
        <source>服务器%1在%2秒内没有回答,不知道它是否收到了%3</source>
        <translation>Server %1 did not answer within %2 s: whether it received %3 is not known</translation>
    </message>
    <message>
        <source>服务器%1在%2秒内没有回答,%3没有上传</source>
        <translation>Server %1 did not answer within %2 s: %3 was not uploaded</translation>
    </message>
    <message>
        <source>服务器%1在%2秒内没有回答</source>
        <translation>Server %1 did not answer within %2 s</translation>
    </message>
    <message>
        <source>,%1没有发出</source>
        <translation>: %1 was not sent</translation>
    </message>
    <message>
        <source>已取消:%1已开始发送,服务器%2没有确认收到,不知道它收到了多少</source>
        <translation>cancelled: %1 had begun to go out and server %2 confirmed nothing of it; how much it received is not known</translation>
    </message>
    <message>
        <source>,没有确认收到%1(共%2字节),不知道它收到了多少</source>
        <translation>: it confirmed nothing of %1 (%2 bytes); how much it received is not known</translation>
    </message>
    <message>
        <source>已取消:%1已发出,没有等到服务器%2的回答,不知道它是否收到了</source>
        <translation>cancelled: %1 was sent and the answer of server %2 was not awaited; whether it received it is not known</translation>
    </message>
    <message>
        <source>已取消:没有等到服务器%1的回答,不知道它是否收到了%2</source>
        <translation>cancelled: the answer of server %1 was not awaited; whether it received %2 is not known</translation>
    </message>
    <message>
        <source>服务器%1在确认收到%2之前关闭了连接,不知道它收到了多少</source>
        <translation>Server %1 closed the connection before confirming it received %2: how much it received is not known</translation>
    </message>
    <message>
        <source>连接在服务器%1确认收到%2之前中断(%3),不知道它收到了多少</source>
        <translation>The connection ended before server %1 confirmed it received %2 (%3): how much it received is not known</translation>
    </message>
    <message>
        <source>服务器%1在%2秒内没有回答,%3没有发出</source>
        <translation>Server %1 did not answer within %2 s; %3 was not sent</translation>
    </message>
    <message>
        <source>服务器%1的回答没有收完整,连接就中断了,不知道它是否收到了%2</source>
        <translation>The answer of server %1 was cut off when the connection ended: whether it received %2 is not known</translation>
    </message>
    <message>
        <source>服务器%1在回答之前关闭了连接,不知道它是否收到了%2</source>
        <translation>Server %1 closed the connection before answering: whether it received %2 is not known</translation>
    </message>
    <message>
        <source>连接在服务器%1回答之前中断(%2),不知道它是否收到了%3</source>
        <translation>The connection ended before server %1 answered (%2): whether it received %3 is not known</translation>
    </message>
</context>
<context>
    <name>userdlg</name>
    <message>
        <source>用户列表</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>全部用户列表</source>
        <translation>All users</translation>
    </message>
    <message>
        <source>请输入姓名或编号查询</source>
        <translation>Search by name or number</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>导入人员</source>
        <translation>Import persons</translation>
    </message>
    <message>
        <source>导出人员</source>
        <translation>Export persons</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>没有所选用户！</source>
        <translation>No user selected!</translation>
    </message>
    <message>
        <source>删除用户</source>
        <translation>Delete users</translation>
    </message>
    <message>
        <source>你确定删除所选用户吗？</source>
        <translation>Do you really want to delete the selected users?</translation>
    </message>
    <message>
        <source>正在删除数据，请等待...</source>
        <translation>Deleting, please wait...</translation>
    </message>
    <message>
        <source>删除失败: %1</source>
        <translation>Delete failed: %1</translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>CSV file</translation>
    </message>
    <message>
        <source>Files (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>Export data</translation>
    </message>
    <message>
        <source>文件无法打开!</source>
        <translation>The file cannot be opened!</translation>
    </message>
    <message>
        <source>正在导出数据，请等待...</source>
        <translation>Exporting, please wait...</translation>
    </message>
    <message>
        <source>导出失败: %1</source>
        <translation>Export failed: %1</translation>
    </message>
    <message>
        <source>选择CSV文件</source>
        <translation>Choose a CSV file</translation>
    </message>
    <message>
        <source>导入数据</source>
        <translation>Import data</translation>
    </message>
    <message>
        <source>正在导入数据，请等待...</source>
        <translation>Importing, please wait...</translation>
    </message>
    <message>
        <source>导入失败,没有保存任何人员: %1</source>
        <translation>Import failed; no person was saved: %1</translation>
    </message>
    <message>
        <source>导入数据完成</source>
        <translation>Import finished</translation>
    </message>
    <message>
        <source>人员数据导入完成!</source>
        <translation>Person import finished!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>第 %1 行: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>所选用户中有的还没有从数据库读出(数据库正被其他程序使用),没有删除任何用户。请稍后再试。</source>
        <translation>Some of the selected users have not been read from the database yet (another program is using it). No user was deleted. Please try again later.</translation>
    </message>
    <message>
        <source>已取消,没有导出任何数据</source>
        <translation>Cancelled; nothing was exported</translation>
    </message>
    <message>
        <source>导出数据成功</source>
        <translation>Export finished</translation>
    </message>
    <message>
        <source>信息已保存在%1!</source>
        <translation>Saved to %1!</translation>
    </message>
    <message numerus="yes">
        <source>已取消,已删除 %n 条</source>
        <translation>
            <numerusform>Cancelled; %n row deleted</numerusform>
            <numerusform>Cancelled; %n rows deleted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已删除 %n 条记录</source>
        <translation>
            <numerusform>%n record deleted</numerusform>
            <numerusform>%n records deleted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已导出 %n 条</source>
        <translation>
            <numerusform>%n row exported</numerusform>
            <numerusform>%n rows exported</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已取消,已导入 %n 条</source>
        <translation>
            <numerusform>Cancelled; %n row imported</numerusform>
            <numerusform>Cancelled; %n rows imported</numerusform>
        </translation>
    </message>
    <message>
        <source>%1,%2,%3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>导入 %n 人</source>
        <translation>
            <numerusform>%n person imported</numerusform>
            <numerusform>%n persons imported</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已存在 %n 人</source>
        <translation>
            <numerusform>%n person already present</numerusform>
            <numerusform>%n persons already present</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>跳过 %n 行</source>
        <translation>
            <numerusform>%n line skipped</numerusform>
            <numerusform>%n lines skipped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>另有 %n 行未列出</source>
        <translation>
            <numerusform>%n more row not listed</numerusform>
            <numerusform>%n more rows not listed</numerusform>
        </translation>
    </message>
</context>
</TS>