<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>DestinationOutcomes</name>
    <message>
        <source>远程数据库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据上传</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报告图片上传</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP上传</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>进行中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结果%1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 已发送 %2, 失败 %3, 未设置 %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, 进行中 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 失败的测试编号: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报告图片没有保存的测试编号: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请排除问题后用“上传数据”(逐条)或数据列表的“批量上传”重新发送失败的结果。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报告图片: 没有保存 - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, 未发送 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, 结果不明 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 没有回答(是否送达不明)的测试编号: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结果不明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未发送</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>共 %1 个: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请排除问题后用“上传数据”(逐条)重新发送失败的结果(%1);数据列表的“批量上传”只发送到%2。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>、</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>批量采集的 %n 条结果:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>批量采集的 %n 条结果(发送尚未结束):</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ElidedLine</name>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>……(另有 %n 行,点击查看全部)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EncodingDialog</name>
    <message>
        <source>选择文件编码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件“%1”既没有标明编码，也不是UTF-8文本。请选择它的编码：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预览（含非ASCII字符的前几行）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读取</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第%1行: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（无法按此编码读取）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件无法读取: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按此编码，每一行都能读取。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>此编码把任何字节都读成文字，能读取并不说明选对了：请核对预览中的姓名等文字是否正确。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按此编码，每一行都能读取；请核对预览中的文字是否正确。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法确定文件的编码：请选择一种编码，并核对预览中的文字。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（这一行太长，不会导入）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>跳过这一行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入这一行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（这一行含有空字符(NUL)，不会导入）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按此编码，其余各行都能读取。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按此编码，其余各行都能读取；请核对预览中的文字是否正确。</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>有%n行太长或含有空字符(NUL)，用任何编码都不会导入，导入结束时会逐行列出。</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>按此编码，有%n行无法读取：这些行不会导入，导入结束时会逐行列出。</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FormPrinter</name>
    <message>
        <source>打印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印机无法开始打印。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报告纸选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误！未知报告纸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印未能完成。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未满18岁的人员的报告是少年儿童报告单,专业报告纸上没有这种报告。以下结果没有套打,请选择“使用白纸”打印(共 %1 份):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>批量传输已停止。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该测量结果之前已保存(测试编号 %1),不再重复保存;现在显示的是已保存的结果。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人体成分测量与管理系统 | Quenmorax V7.9.6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接与设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>批量采集</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通讯调试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户列表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据列表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据备份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>曲线图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查看报告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>膳食建议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>运动建议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tool</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>人体成分测量与管理系统 · 数据保存在本机数据库中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting Server DB...</source>
        <translation>正在连接远程数据库...</translation>
    </message>
    <message>
        <source>远程数据库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   体成分仪状态:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接仪器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手动查询仪器状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试人员信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;grey&apos;&gt;* 编号&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;*&lt;/font&gt; 姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;*&lt;/font&gt; 性别</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>性别</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;*&lt;/font&gt;出生日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;*&lt;/font&gt; 身高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>衣服重量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备注:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读身份证</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存人员</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加人员</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查人员数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人员列表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入姓名或编号查询,支持按姓氏模糊搜索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>搜索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作医师姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>【测量结果】</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始主控测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止主控测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印报告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;grey&apos;&gt;* 姓名&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;grey&apos;&gt;* 身高&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;grey&apos;&gt;* 出生年月日&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;grey&apos;&gt;* 性别&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;grey&apos;&gt;衣服重量&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;*&lt;/font&gt; 出生年月日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷新列表:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前在主控测试状态,无法刷新列表,请先完成测试或停止主控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>软件模式不正确,请重启软件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询验证失败,该数据存在问题,建议直接删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作医师姓名设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作医师修改成功！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户编号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体重控制(kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体重控制(lb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肌肉(kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肌肉(lb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试序号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>去脂体重(kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>去脂体重(lb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骨质(kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骨质(lb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身体年龄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>健康评分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基础代谢(kcal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身高(cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总水分(kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总水分(lb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内脏脂肪指数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脂肪(kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脂肪(lb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>腰臀比</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体重(kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体重(lb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体脂率(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骨骼肌(kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骨骼肌(lb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目标体重(kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目标体重(lb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蛋白质(kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蛋白质(lb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体型判定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消添加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;*&lt;/font&gt; 编号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在测试中,禁止修改人员</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>增加标识错误!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新建人员</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>性别未填写!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出生年份不正确!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>姓名不得为空!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户编号不得为空!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身高不得为空!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身高不在正常范围内!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户编号重复!请更换编号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先点击“添加人员+”!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据已更新!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户编号不得超过32个字符!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户编号不能含有空格或字符 # * / \ : ? &quot; &lt; &gt; |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>远程人员表的名称“%1”不可用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>远程库也没有此人</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有身高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>将远程人员插入本地</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编号%1已在本地存在,未插入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>远程人员插入本地失败: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人员查询服务器的回答无法识别</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人员已存入本地数据库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>云端人员新增失败: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先点击添加人员</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>资源文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termb.dll未加载！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读卡器程序不完整,缺少: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身份证</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读取身份证失败，请重新放置后再次读取！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未连接身份证读卡器！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库备份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库备份成功,信息已保存在%1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库备份失败!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用说明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网口断开,请检查网口状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有找到串口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>串口打开出错!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>串口已打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在连接中,请稍等……</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在停止主控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已断开,停止接收仪器信号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HostLookupState</source>
        <translation>正在查找主机</translation>
    </message>
    <message>
        <source>正在连接仪器网口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已打开网口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BoundState</source>
        <translation>已绑定</translation>
    </message>
    <message>
        <source>ListeningState</source>
        <translation>正在监听</translation>
    </message>
    <message>
        <source>正在断开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown State</source>
        <translation>未知状态</translation>
    </message>
    <message>
        <source>仪器未连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体成分仪正常待机,型号:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主控已取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>准备接收下一条数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据接收完毕</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测完取消主控(除K3外</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体成分仪已进入主控状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仪器收到个人信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体重已得到</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>非主控模式,体重已得到</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体重测量出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在测试中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试完毕,有新数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测量出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在查询数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询完成,没有新数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体成分仪数据查询完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体成分仪查询出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收到个人信息数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收到全身成分数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收到节段数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收到通道阻抗数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收到节段阻抗数据 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测完取消主控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收到结果标识</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>传输批量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>成分仪拒绝传输数据,请修改分析仪状态或重启仪器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>可以传输批量数据共有</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体成分仪已进入主控模式,发送人员信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体重测试失败,自动退出主控模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已测试完,发出-取消主控命令</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已测试完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已测试完,主控下空闲</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体成分仪正在测量体重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体重测量完毕</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在测量体成分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试完毕,有新数据尚未读取</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据查询完毕,有数据可传输</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体重测量失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体成分测量失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>其他情况</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>进入主控模式失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主控取消失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>成功接收测试者信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重复接收测试者信息失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无信号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人员信息有误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人员信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主控测试:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体重测试中，需要等待30秒主控测试失败后,自动退出主控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主控测试状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先选择接受测试的人员</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前在新增人员状态,无法开始主控,请先保存人员信息或关闭添加模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请检查仪器连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检查个人信息输入是否完整</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有身高信息,无法测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择性别</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该ID号人员的姓名信息,与数据库信息不符,请查证并保存人员后再开始主控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该ID号人员的性别信息,与数据库信息不符,请查证并保存人员后再开始主控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该ID号人员的生日信息,与数据库信息不符,请查证并保存人员后再开始主控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该ID号人员的身高信息,与数据库信息不符,请查证并保存人员后再开始主控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络连接异常!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前在新增人员状态,无法停止主控,请先保存人员信息或关闭添加模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>批量传输</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仪器请进入查询界面，输入编号范围查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仪器请返回首页，软件上按采集时间传输或选择全部数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仪器正在查询全部数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报告显示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有测试数据！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仪器没有应答,请检查仪器和连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主控测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仪器没有应答,主控测试已结束,本次测试结果未保存。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仪器没有应答</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>与仪器的连接已断开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该人员编号无法发送给仪器(为空、含有“#”或过长),请修改人员编号并保存后再开始主控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出生年份晚于今年,请修改出生日期并保存后再开始主控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仪器拒绝了人员信息(重复接收),主控测试已结束,请重新开始主控测试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人员信息有误:仪器拒绝了人员信息,主控测试已结束。请检查人员编号、性别、出生日期和身高,保存后重新开始主控测试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出生年份不是数字!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出生年份不得早于1900年!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出生年份不得晚于今年!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出生日期不存在!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身高不是数字!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库已损坏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>指标</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测量数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作医师姓名没有保存:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人员“%1”没有保存:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人员“%1”的修改没有保存:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人体成分测量与管理系统</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>版本 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择现有用户!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前用户无数据!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>营养建议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先选择人员！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仅适用于成年人！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有测试数据，无法出具建议！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>底图导入失败！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1保存失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>营养建议报告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>运动建议报告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有可打印的建议报告。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人员数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您还没有选择人员!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>膳食计划</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有测试编号为%1的结果,不上传</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结果%1无法读取,不上传:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出生年份未填写!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户编号不能含有控制字符!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该人员没有出生年份,请输入出生年份并保存人员后再开始主控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仪器没有应答,仪器上的测试结果未能读取。请检查仪器和连接后点击“连接仪器”再次读取。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仪器型号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仪器没有应答,仪器型号未能读取,测试结果无法保存。请检查仪器和连接后点击“连接仪器”。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体成分仪正常待机,型号未能读取</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>与仪器的连接已断开,主控测试已结束,本次测试结果未保存。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仪器没有应答,仪器型号未能读取,主控测试已结束。请检查仪器和连接后点击“连接仪器”。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>与仪器的连接已断开,仪器上的测试结果未能读取。请检查仪器和连接后点击“连接仪器”再次读取。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仪器已退出主控模式,主控测试已结束,本次测试结果未保存。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人员信息已修改,尚未保存。是否保存?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置无法读取:%1。软件使用默认设置;请关闭占用数据库的程序后重新启动软件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结果%1无法读取:%2。上面显示的不是这个结果,请稍后再选它。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出生日期不得晚于今天!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该人员的测量结果无法从数据库读出:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人员查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人员信息无法从数据库读出,主控测试没有开始:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人员查询没有进行:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该测量结果之前已保存(测试编号 %1),不再重复保存;已保存的结果现在无法读取:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作医师姓名已修改,尚未确定。是否保存?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在备份数据库,请稍候...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在检查备份,请稍候...(%1 秒)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人员“%1”没有读出:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备份中有 %1、%2,完整性检查通过。</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n 条测试结果</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 位人员</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1,批量传输已停止。已保存 %n 条记录,正在接收的记录未保存。请在仪器恢复连接后重新开始批量采集,已保存的记录不会重复保存。</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MappingForm</name>
    <message>
        <source>修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>源数据库人员表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>远程数据库人员表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>源数据库人员表字段</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>远程数据库人员表对应字段    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>源数据库表名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>远程数据库表名   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>源数据库表字段</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>远程数据库表对应字段</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>源数据库项目表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>http post传输字段名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>远程数据库配置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>远程数据库参数信息已更新！重启软件后生效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tableModel:</source>
        <translation>数据库</translation>
    </message>
    <message>
        <source>数据库人员信息列表错误: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重新读取</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存的对应关系无法读取:%1。这里显示的不是保存的值,不能保存;请稍后按“重新读取”。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MappingForms</name>
    <message>
        <source>人员信息表格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单位信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户编号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>性别</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>生日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电话</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测量结果表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库编号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单位（科室）编码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试编号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出生年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脂肪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骨质</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蛋白质总量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水分总量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>细胞内液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>细胞外液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肌肉总量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>去脂体重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标准体重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体重控制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脂肪控制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肌肉控制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体脂率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骨骼肌总量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体质指数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>腰臀比</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基础代谢率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全身水肿系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内脏脂肪系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身体年龄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>健康评分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身体形态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脂肪肝风险系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>躯干脂肪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左上肢脂肪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右上肢脂肪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左下肢脂肪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右下肢脂肪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>躯干肌肉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左上肢肌肉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右上肢肌肉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左下肢肌肉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右下肢肌肉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>躯干骨质</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左上肢骨质</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右上肢骨质</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左下肢骨质</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右下肢骨质</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>躯干去脂体重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左上肢去脂体重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右上肢去脂体重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左下肢去脂体重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右下肢去脂体重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>躯干总水分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左上肢总水分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右上肢总水分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左下肢总水分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右下肢总水分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>躯干细胞内液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左上肢细胞内液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右上肢细胞内液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左下肢细胞内液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右下肢细胞内液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>躯干细胞外液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左上肢细胞外液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右上肢细胞外液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左下肢细胞外液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右下肢细胞外液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>躯干水肿系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左上肢水肿系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右上肢水肿系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左下肢水肿系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右下肢水肿系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>躯干5kHz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左上肢5kHz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右上肢5kHz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左下肢5kHz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右下肢5kHz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>躯干50kHz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左上肢50kHz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右上肢50kHz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左下肢50kHz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右下肢50kHz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>躯干100kHz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左上肢100kHz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右上肢100kHz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左下肢100kHz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右下肢100kHz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>躯干250kHz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左上肢250kHz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右上肢250kHz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左下肢250kHz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右下肢250kHz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>躯干500kHz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左上肢500kHz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右上肢500kHz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左下肢500kHz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右下肢500kHz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1通道5khz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2通道5khz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3通道5khz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4通道5khz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5通道5khz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6通道5khz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1通道50khz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2通道50khz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3通道50khz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4通道50khz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5通道50khz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6通道50khz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1通道100khz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2通道100khz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3通道100khz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4通道100khz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5通道100khz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6通道100khz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1通道250khz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2通道250khz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3通道250khz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4通道250khz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5通道250khz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6通道250khz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1通道500khz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2通道500khz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3通道500khz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4通道500khz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5通道500khz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6通道500khz阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>四肢骨骼肌指数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>可透析多余水分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>干体重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>诊断结论</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本地图片路径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作医师姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体重上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体重下限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总水上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总水下限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>细胞内液上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>细胞内液下限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>细胞外液上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>细胞外液下限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水肿系数上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水肿系数下限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蛋白质上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蛋白质下限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骨质上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骨质下限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脂肪上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脂肪下限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体脂率上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体脂率下限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肌肉上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肌肉下限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骨骼肌上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骨骼肌下限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体质指数上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体质指数下限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>腰臀比上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>腰臀比下限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Json类</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Json值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体成分测量值字段标识</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单位编号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全身蛋白质总重量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全身水分总重量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全身肌肉总量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>理想标准体重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主治医生姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主要测量值</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaintArea</name>
    <message>
        <source>医师：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脂肪肝风险度 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正常范围(左右相同)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>四肢骨骼肌指数(ASMI): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正常范围[ &gt; 7.0 ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正常范围[ &gt; 5.7 ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人体成分曲线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体脂率%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脂肪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蛋白质</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肌肉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脂肪%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>曲线图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报告无法从数据库读出:%1。报告上不显示保存的数值;请稍后按“重新读取”。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>序号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单位识别码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>性别</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出生年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出生月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出生日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手机号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仪器型号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试编号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户编号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身高(cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脂肪(kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骨质(kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蛋白质(kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总水分(kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>细胞内液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>细胞外液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肌肉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>去脂体重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体重(kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标准体重(kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体重控制(kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脂肪控制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肌肉控制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体脂率(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骨骼肌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体质指数(BMI)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>腰臀比</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基础代谢</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全身水肿系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内脏脂肪指数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>皮下脂肪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身体年龄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>健康评分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体型判定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脂肪肝风险系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>四肢骨骼肌指数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>躯干脂肪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>躯干肌肉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>躯干骨质</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>躯干总水分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>躯干去脂体重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左上肢脂肪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左上肢肌肉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左上肢骨质</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左上肢总水分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左上肢去脂体重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右上肢脂肪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右上肢肌肉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右上肢骨质</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右上肢总水分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右上肢去脂体重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左下肢脂肪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左下肢肌肉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左下肢骨质</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左下肢总水分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左下肢去脂体重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右下肢脂肪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右下肢肌肉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右下肢骨质</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右下肢总水分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右下肢去脂体重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左上肢水肿系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右上肢水肿系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>躯干水肿系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左下肢水肿系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右下肢水肿系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左上肢细胞内液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右上肢细胞内液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>躯干细胞内液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左下肢细胞内液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右下肢细胞内液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左上肢细胞外液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右上肢细胞外液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>躯干细胞外液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左下肢细胞外液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右下肢细胞外液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>多余水分OH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>干体重DW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主治医生姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”的名称“%2”不可用: 只能含字母、数字和_,且不能以数字开头</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”中不能含有换行符或其他控制字符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人员列表未能从数据库读出:%1。请稍后刷新列表。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TabContent</name>
    <message>
        <source>向右移动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*右移点数加大将使整体打印位置右移</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>向下移动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*下移点数加大将使整体打印位置下移</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>顺时针移动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*反向移动填负值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编号/姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>性别</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年龄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>健康评分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身体年龄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单位信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脂肪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骨质</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蛋白质</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脂肪比例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骨质比例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蛋白质比例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水分比例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脂肪正常范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骨质正常范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蛋白质正常范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水分正常范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总水分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肌肉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>去脂体重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>细胞内液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>细胞外液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水肿系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水肿系数正常范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水分评估</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>线条列</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体重线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肌肉线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体脂率线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骨质线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总水分线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骨骼肌线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体质指数线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>腰臀比线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>躯干脂肪总量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脂肪肝风险度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内脏脂肪线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骨骼肌总量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肌肉评估</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>节段脂肪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>节段肌肉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>节段骨骼</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>节段水分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体型判定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目标体重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体重控制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脂肪控制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肌肉控制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肥胖分析-BMI等级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肥胖分析-体脂率等级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肥胖分析-腰臀比等级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>营养评估-蛋白质水平</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>营养评估-脂肪水平</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>营养评估-矿物质水平</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基础代谢</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电阻抗值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>四肢骨骼肌指数(ASMI)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印测试页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>以当前报告纸打印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>调整方向</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>调整值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表中的“%1”值“%2”不是%3到%4之间的整数，这里显示为%5，保存后按此值存储。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据已更新！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有需要保存的修改。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报告纸打印模块调整</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”的值“%2”超出范围(%3到%4),没有保存。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tableModel:</source>
        <translation>数据库</translation>
    </message>
    <message>
        <source>M1报告纸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K1报告纸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K2报告纸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K3报告纸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K4报告纸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M4报告纸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水分报告纸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M1军人版报告纸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K4军人版报告纸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M1报告单</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K1报告单</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K2报告单</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K3报告单</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K4报告单</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水分报告单</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>少年儿童报告单</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>否</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本页的项目开关与以下报告共用，保存后它们一同改变：%1。报告单也就是普通纸打印、保存和上传的报告图片。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重新读取</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存的打印位置无法读取:%1。这里显示的不是保存的值,不能保存;请稍后按“重新读取”。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库错误: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnsavedWork</name>
    <message>
        <source>以下内容已修改,尚未保存:%1。是否保存?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>、</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>advice</name>
    <message>
        <source>打印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印机无法开始打印。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印未能完成。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件未能保存：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存完毕</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>诊断</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>诊断太长，纸上只印得下其中一部分，其余以“…”截去。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>adviceDialog</name>
    <message>
        <source>打印</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>backup</name>
    <message>
        <source>数据库文件 %1 不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 已经存在,请稍后再试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法写入 %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备份没有完成:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备份文件无法检查:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备份文件检查未通过(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>备份中的测试结果(%n 条)与数据库中的(%1 条)不一致</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>batchdlg</name>
    <message>
        <source>体成分测量-批量数据采集</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*请保持仪器连接。请不要在传输结束前点击结束或者关闭此窗口
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 采集时间区间[K3请选择全部数据]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>等待采集</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[记录条数]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[采集状态]</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>成功采集 </source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> 条记录</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>数据接收完毕</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据接收中……</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>传输中断</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>未能保存 </source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>未能保存的记录的原因写在日志 log.txt 中。排除问题后请重新采集,已保存的记录不会重复保存。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未能保存的原因:%1。排除问题后请重新采集,已保存的记录不会重复保存。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结果的去向</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:%2,%3,%4。</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>共收到 %n 条记录</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>新保存 %n 条</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>之前已保存 %n 条</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>未能保存 %n 条</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>报告图片未能保存 %n 张,原因:%1。排除问题后重新采集,缺少的报告图片会补上。</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>正在停止,接收停止前已请求的记录……</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>传输已停止</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>connectconfig</name>
    <message>
        <source>系统设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单位信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单位名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电话：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单位代码：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>端口设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>串口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通讯端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>串口设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>串口扫描</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网口设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仪器IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报告纸样式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用白纸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用专业报告纸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印测试页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>军人报告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>套打位置调整</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择打印纸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择报告纸样式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语言</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择语言</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>度量衡(默认SI)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kg/cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lb/in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择度量衡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备份地址设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择备份报告名称样式规范</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP服务器地址设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>获取人员</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传报告图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动连接-自动上传</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动连接-不自动上传</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>远程数据库信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库IP地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库用户名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>远程数据库配置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>远程数据库连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP服务器IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP接口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP服务器用户名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP服务器密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP上传路径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ftp服务器连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报告打印基础字号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>度量衡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知原因</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单位信息修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单位信息修改成功！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语言设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语言设置为&apos;%1&apos;,重启软件后生效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字号设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字号只能是%1到%2之间的整数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基础字号修改成功！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仪器设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仪器通信调试模式修改成功！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通讯方式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仪器通信模式修改成功！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仪器IP地址修改成功！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>远程数据库设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP服务器设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>远程数据库信息修改成功！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>远程数据库信息已保存,但系统的凭据存储无法访问,密码没有保存:它只在本次运行中有效,下次启动需要重新输入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP服务器设置信息修改成功！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP服务器设置已保存,但系统的凭据存储无法访问,密码没有保存:它只在本次运行中有效,下次启动需要重新输入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>http服务器设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>http服务器地址修改成功！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备份地址修改成功！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备份报告名设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备份报告名修改成功！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1只能是IPv4地址(如192.168.1.100)或主机名,没有保存。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:地址中不能含有&quot;;&quot;(它分隔三个地址),地址没有保存。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置没有保存:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置值“%1”无法识别,请重新选择并保存。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单位信息修改失败:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>,设置没有保存。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电话</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单位代码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备份地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>远程数据库修改成功,从下一个结果起生效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP服务器设置修改成功,从下一个结果起生效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重新读取</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存的设置无法读取:%1。这里显示的不是保存的值,为免覆盖,所有设置都不能保存;请稍后按“重新读取”。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本次运行按“%1”打印,尚未保存;按“确定”保存。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>csvtext</name>
    <message>
        <source>无法按文件的编码读取</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>引号没有结束</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这一行太长</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第%1个字段含有空字符(NUL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件在此行中断</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件的最后一行（第%1行）没有行尾：文件可能在写入或复制时被截断，这一行的最后一个值可能不完整。
第%1行: %2
最后一个值: “%3”
导入这一行，还是跳过它？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件在此行结束而没有行尾，这一行可能不完整，未导入</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>这一行有%n个字段，不合文件的格式</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>evaluation</name>
    <message>
        <source>测试编号无效,结果未保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收的测试数据不完整,本条结果未保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有测试人员信息,结果未保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试人员性别未知,结果未保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>经仪器网络模块收到的测试数据无法读取,本条结果未保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接方式未知,收到的测试数据无法读取,本条结果未保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试人员%1的性别未知,结果已保存,性别为空并按女性评估。请在人员信息中填写该人员的性别。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试人员的信息无法从数据库读出(%1),结果未保存</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>filewrite</name>
    <message>
        <source>文件夹%1所在的磁盘已满</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件夹%1所在的磁盘是只读的</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有在文件夹%1中写入的权限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>原因不明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件没有写完</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1是一个文件夹,不是文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1不是普通文件(而是设备、管道之类),不会被写入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件夹%1不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片没有生成:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件%1是只读的</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件名%1超出了系统允许的长度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1是一个文件,不是文件夹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件夹%1无法创建:%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>foodAdvice</name>
    <message>
        <source>膳食建议(本功能临床校正中,部分数据仅供参考,需按实际情况调整)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>膳食指导</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑食谱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您每天平均步数为</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您每天剧烈运动消耗卡路里为</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您配餐计划为</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>减脂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>健康</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>增肌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有该人员的测试结果，无法计算膳食计划。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>早餐</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中餐</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>晚餐</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>千卡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主食(碳水化合物)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水果蔬菜</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肉蛋奶豆类(蛋白质)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>油脂等其他</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>早餐推荐比例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中餐推荐比例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>晚餐推荐比例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>克</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>诊断</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存诊断</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>默认诊断</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印膳食指导</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>食物列表:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>搜索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>热量排名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蛋白质排名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>钙排名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑食物(每100克可食)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>食物名称:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>食物类别:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>食物大类:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>食物子类:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>食物热量(kcal):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>食物脂肪(g):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>食物蛋白质(g):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>食物钙质(mg):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中药性味:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>食物禁忌:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加入食谱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加食物</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑食物</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入食物</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出食物</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除食物</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>星期一</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>星期二</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>星期三</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>星期四</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>星期五</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>星期六</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>星期日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>零食</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>食物名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>食物重量(g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>食物禁忌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>营养</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本日营养含量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每日营养推荐</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本周营养含量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每周营养推荐</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>热量(kcal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蛋白质(g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脂肪(g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>钙(mg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清空当日数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印当日食谱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印每周食谱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存为PDF文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统已为您设置减脂计划</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统已为您设置增肌计划,注意配合增加锻炼</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统已为您设置标准计划</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:您全天的推荐热量摄入是%2kcal,蛋白质推荐摄入是%3g,脂肪推荐摄入是%4g,钙推荐摄入是%5mg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您全天的推荐热量摄入是%1kcal,蛋白质推荐摄入是%2g,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脂肪推荐摄入是%1g,钙推荐摄入是%2mg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有测试数据！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>诊断未能保存：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>食物类别</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>食物大类</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请填写食物名称!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1保存失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除失败：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>CSV文件</translation>
    </message>
    <message>
        <source>Files (*.csv)</source>
        <translation>CSV文件 (*.csv)</translation>
    </message>
    <message>
        <source>食物名称,食物类别,食物大类,食物子类,中药性味,食物禁忌,热量,脂肪,蛋白质,钙,备注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择CSV文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件无法打开!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在导入数据，请等待...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入失败,没有保存任何食物: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入数据完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>食物数据导入完成!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>PDF文件</translation>
    </message>
    <message>
        <source>Files (*.pdf)</source>
        <translation>PDF文件 (*.pdf)</translation>
    </message>
    <message>
        <source>文件无法读取: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第%1行: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>诊断已修改,尚未保存。是否保存?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1(编号 %2),测试编号 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已取消,没有导入任何食物</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在编辑的食物</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一周食谱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重新读取</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试结果无法读取:%1。为免覆盖保存的诊断,现在不能保存诊断;请稍后按“重新读取”。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>食物列表无法读取:%1。请稍后按“重新读取”。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试结果无法读取:%1。诊断没有改变。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在编辑的食物已修改,尚未保存。是否保存?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1,%2,%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>导入 %n 种</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已存在 %n 种</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>跳过 %n 行</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>另有%n行未列出,见日志</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>这一餐已有%n种食物，不能再加入。</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>httpRTab1</name>
    <message>
        <source>一键默认配置</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mapping::remotedb</name>
    <message>
        <source>测量人员</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测量结果</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>measurement::MeasurementFlow</name>
    <message>
        <source>报告图片的文件名%1不能用在备份文件夹中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结果%1无法读取,报告图片没有生成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报告图片无法生成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报告图片%1无法写入: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>其他原因见日志 log.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录没有完整收到</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试结果保存失败:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件名不能用在备份文件夹中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结果无法读取</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结果%1的报告没有完整读取(%2),报告图片没有生成</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>measurement::Station</name>
    <message>
        <source>没有设置备份文件夹,不保存报告图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结果%1无法读取,没有写入远程数据库:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主控测试状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人员信息无法从数据库读出,主控测试没有开始:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最新的测试结果无法读取,它的报告图片没有检查:%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>personcsv</name>
    <message>
        <source>单位标识,用户编号,姓名,性别,出生年,身高(cm),手机号, 备注,出生月,出生日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>格式不全</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户编号%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户编号%1已存在,未改动</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>已导出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已导入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已打印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已上传</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在停止,请稍候...</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1:%2 / %n 条</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>records</name>
    <message>
        <source>没有测试编号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有用户编号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出生日期无法读取</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试编号“%1”无效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户编号无效: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>空行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>格式不全</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第%1部分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第%1–%2部分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(没有送达)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试编号“%1”晚于今天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试日期“%1”不是存在的日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出生月或出生日不是数字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出生日期“%1”与出生月、日“%2-%3”不一致</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出生日期不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试编号%1已存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试编号%1已存在,内容相同</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试编号%1已存在,文件中的数值不同,未导入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 的值“%2”超出整数范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 的值“%2”不是数字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出生日期%1晚于测试日期%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 含有空字符(NUL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(结果不明)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n 条</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>各 %n 条</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>records::BatchUpload</name>
    <message>
        <source>结果无法读取: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已取消</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>remotedb</name>
    <message>
        <source>远程数据库对应关系(%1)无法读取:%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>remotedb::RemoteDatabase</name>
    <message>
        <source>连接远程数据库成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不连接远程数据库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知的数据库类型，请重新设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未设置远程数据库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有远程数据库连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始上传远程数据库!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库中已有该id数据,更新!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据插入成功!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传数据中!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>远程数据库没有改动任何行,结果没有写入!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传远程数据库完成!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>远程结果表没有指定TestID字段,结果没有写入!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重新连接远程数据库...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重连成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>远程数据库查询人员</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重连失败,%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接后台数据库中......</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库IP地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库用户名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>远程数据库插入错误,结果没有写入: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>远程数据库更新错误,结果没有写入: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>远程数据库提交失败,结果没有写入: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有远程数据库连接,结果没有写入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>远程数据库无法连接,结果没有写入: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无结果表,数据库模式不上传</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无结果表,不上传</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重连失败,结果没有写入远程数据库: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传远程数据库失败: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接远程数据库失败: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>远程数据库无法连接: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试编号为%1的不完整的行可能留在远程数据库中,无法删除: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>远程数据库在回答之前断开了连接,不知道结果是否已写入: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>数据库服务器%n秒内没有应答</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>remotehttp</name>
    <message>
        <source>测量体成分结果</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>报告没有完整读取(%1),没有打印、保存或发送。请稍后再试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>诊断太长，纸上只印得下其中一部分，其余以“…”截去。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>以下报告的诊断太长，纸上只印得下其中一部分，其余以“…”截去（共 %1 份）：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>诊断</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reportdlg</name>
    <message>
        <source>体成分分析报告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存为jpeg图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存为PDF文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>诊断</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存诊断</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>医师姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>默认诊断</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件未能保存：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG file</source>
        <translation>JPEG文件</translation>
    </message>
    <message>
        <source>Files (*.jpg)</source>
        <translation>JPEG文件 (*.jpg)</translation>
    </message>
    <message>
        <source>保存完毕</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>PDF文件</translation>
    </message>
    <message>
        <source>Files (*.pdf)</source>
        <translation>PDF文件 (*.pdf)</translation>
    </message>
    <message>
        <source>打印机无法开始打印。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印未能完成。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>诊断未能保存：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印测试页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用专业报告纸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”在此版本中尚不可用。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>诊断或医师姓名已修改,尚未保存。是否保存?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重新读取</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>诊断和医师姓名无法读取:%1。为免覆盖保存的诊断,现在不能保存;请稍后按“重新读取”。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报告无法从数据库读出:%1。报告上不显示保存的数值;请稍后按“重新读取”。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>resultdlg</name>
    <message>
        <source>体重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总水分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脂肪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蛋白质</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肌肉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骨质</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骨骼肌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体质指数(BMI)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体质指数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体脂率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内脏脂肪指数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基础代谢</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基础代谢率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水肿系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>腰臀比</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身体年龄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体型判定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>健康评分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>节段成分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>节段水分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单位编号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试编号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户编号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出生年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>性别</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测量结果列表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部测试数据列表(可通过右侧的下拉选择框筛选需要显示的项目)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入姓名或编号查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>搜索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>筛选</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>批量上传</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全选</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试序号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出生年份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查看报告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>批量打印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试年份与当前年份不同</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否按当前年份显示年龄?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除失败: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有选择记录！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>你确定删除所选记录吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在删除数据，请等待...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有选择记录，全部导出！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>CSV文件</translation>
    </message>
    <message>
        <source>Files (*.csv)</source>
        <translation>CSV文件 (*.csv)</translation>
    </message>
    <message>
        <source>文件无法打开!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在导出数据，请等待...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出失败: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出数据成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>信息已保存在%1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在导入数据，请等待...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入失败,没有保存任何数据: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入数据成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>信息已导入成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印未能完成。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有所选数据!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印机无法开始打印。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在打印，请等待...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>批量数据上传失败:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有数据上传地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>批量数据上传成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试编号,仪器型号,单位标识,用户编号,姓名,性别,出生日期,身高(cm),测试日期,脂肪(kg),骨质(kg),蛋白质(kg),总水分(kg),细胞内液(kg),细胞外液(kg),肌肉(kg),去脂体重(kg),体重(kg),目标体重(kg),体重控制(kg),脂肪控制量(kg),肌肉控制量(kg),体脂百分比(%),骨骼肌(kg),BMI,腰臀比,基础代谢(kcal),全身水肿系数,内脏脂肪指数%,身体年龄,健康评分,体型,脂肪肝风险度%,躯干脂肪(kg),左上肢脂肪(kg),右上肢脂肪(kg),左下肢脂肪(kg),右下肢脂肪(kg),躯干肌肉(kg),左上肢肌肉(kg),右上肢肌肉(kg),左下肢肌肉(kg),右下肢肌肉(kg),躯干骨质(kg),左上肢骨质(kg),右上肢骨质(kg),左下肢骨质(kg),右下肢骨质(kg),躯干去脂体重(kg),左上肢去脂体重(kg),右上肢去脂体重(kg),左下肢去脂体重(kg),右下肢去脂体重(kg),躯干水分(kg),左上肢水分(kg),右上肢水分(kg),左下肢水分(kg),右下肢水分(kg),躯干内水(kg),左上肢内水(kg),右上肢内水(kg),左下肢内水(kg),右下肢内水(kg),躯干外水(kg),左上肢外水(kg),右上肢外水(kg),左下肢外水(kg),右下肢外水(kg),躯干水肿系数,左上肢水肿系数,右上肢水肿系数,左下肢水肿系数,右下肢水肿系数,RA5,LA5,TR5,LL5,RL5,RA50,LA50,TR50,LL50,RL50,RA100,LA100,TR100,LL100,RL100,RA250,LA250,TR250,LL250,RL250,RA500,LA500,TR500,LL500,RL500,T5KCH1,T5KCH2,T5KCH3,T5KCH4,T5KCH5,T5KCH6,T50KCH1,T50KCH2,T50KCH3,T50KCH4,T50KCH5,T50KCH6,T100KCH1,T100KCH2,T100KCH3,T100KCH4,T100KCH5,T100KCH6,T250KCH1,T250KCH2,T250KCH3,T250KCH4,T250KCH5,T250KCH6,T500KCH1,T500KCH2,T500KCH3,T500KCH4,T500KCH5,T500KCH6,四肢骨骼肌指数(ASMI),多余水分OH,干体重DW,主治医生姓名,体重上限(kg),体重下限(kg),总水分上限(kg),总水分下限(kg),细胞内液上限(kg),细胞内液下限(kg),细胞外液上限(kg),细胞外液下限(kg),水肿系数上限,水肿系数下限,蛋白质上限(kg),蛋白质下限(kg),骨质上限(kg),骨质下限(kg),脂肪上限(kg),脂肪下限(kg),体脂百分比上限(%),体脂百分比下限(%),肌肉上限(kg),肌肉下限(kg),骨骼肌上限(kg),骨骼肌下限(kg),BMI上限,BMI下限,腰臀比上限,腰臀比下限,诊断,皮下脂肪(kg),出生月,出生日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第%1行: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在上传数据，请等待...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>批量上传已取消。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>排序</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在排序,请等待...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测量结果列表未能读出:%1。请稍后按“返回”重新读取。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>排序未能完成:%1。列表保持原来的顺序。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所选记录中有的还没有从数据库读出(数据库正被其他程序使用),没有删除任何记录。请稍后再试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已取消,没有导出任何数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已取消,没有写出文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>批量数据上传结果不明:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>已取消,已删除 %n 条</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已删除 %n 条记录</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>另有%n行未列出,见日志</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1,%2,%3,%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>读取 %n 行</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>导入 %n 条</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已存在 %n 条</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>跳过 %n 行</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已取消,已导入 %n 条</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已取消,已打印 %n 页</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已送达 %n 条,分部分发送:%1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>结果不明 %n 条:已发出,但没有等到服务器的回答,不知道它是否收到了。</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>没有送达 %n 条,请重新选择后再上传。</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个测试编号没有保存的结果,没有发送。</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <source>凭据存储</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统的凭据存储无法访问:远程数据库和FTP服务器的密码没有读取,本次运行使用设置表中的默认值。请检查系统的密钥环(凭据管理器)后重新启动软件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本地数据库 %1 不能写入(%2)。
测量结果、人员和设置的修改都不会保存。请检查数据库文件和软件所在文件夹是否只读,然后重新启动软件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本地数据库 %1 正被其他程序占用,软件等待后仍无法读取,无法启动。
请关闭正在使用这个文件的程序(例如数据库工具或另一个正在运行的本软件),然后重新启动软件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本地数据库文件 %1 已损坏:缺少 %2。软件没有改动这个文件,无法启动。
请用最近的备份(备份文件夹中以 quenmoraxdb 开头、带日期时间的 .db 文件)替换 %1,然后重新启动软件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库被占用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本地数据库 %1 正被其他程序占用,软件等待后仍不能写入(%2)。
在它释放之前,测量结果、人员和设置的修改无法保存;释放之后会照常保存。如果这个提示反复出现,请关闭正在使用这个文件的程序。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本地数据库 %1 不存在,需要新建,但它所在的文件夹 %2 是只读的,无法新建,软件无法启动。
请让这个文件夹可以写入,或者放入原来的数据库文件(或最近的备份),然后重新启动软件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本地数据库文件 %1 是空的,需要在其中新建数据库,但它所在的文件夹 %2 是只读的,无法写入,软件无法启动。
请让这个文件夹可以写入,或者用原来的数据库文件(或最近的备份)替换它,然后重新启动软件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本地数据库文件 %1 是空的,需要在其中新建数据库,但这个文件是只读的,软件无法启动。
请取消这个文件的只读属性,或者用原来的数据库文件(或最近的备份)替换它,然后重新启动软件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日志文件 %1 不能写入(%2),日志可能不完整。</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>软件正在结束:还有 %n 条结果正在发送到远程数据库或服务器,最多再等 %1 秒。
没有发送完的结果仍保存在本机,可以以后再发送。</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>storage</name>
    <message>
        <source>本地数据库文件 quenmoraxdb.db 已损坏(%1)。
为保护已保存的数据,本次运行不再向数据库写入任何内容:新的测量结果和修改都不会保存。
请关闭软件,用最近的备份(备份文件夹中以 quenmoraxdb 开头、带日期时间的 .db 文件)替换 quenmoraxdb.db,然后重新启动软件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库文件或其所在文件夹是只读的</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库正被其他程序使用,请稍后再试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>磁盘已满</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库文件已损坏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已有相同编号的记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库文件无法读写</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>原因不明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库报告:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本地数据库正被其他程序占用,正在等待它释放(已等待 %1 秒,最多等待 %2 秒)……</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置无法读取:%1。软件使用默认设置;请关闭占用数据库的程序后重新启动软件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>等待数据库…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本地数据库正被其他程序占用,这一行还没有读出,数据库空闲后自动显示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>要保存的记录在数据库中不存在</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>storage::foodcsv</name>
    <message>
        <source>空行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>格式不全</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有食物名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>营养成分不是数字</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabdlg</name>
    <message>
        <source>报告纸打印模块调整</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M1军人版</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K4军人版</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>testBCADlg</name>
    <message>
        <source>此部分数据无法解析</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体成分仪正常待机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在测试中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体重已得到</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体重测量出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试完毕,有新数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测量出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inquring</source>
        <translation>正在查询</translation>
    </message>
    <message>
        <source>查询完成,没有新数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体成分仪查询完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体成分仪查询出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体成分仪已进入主控模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收到个人信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收到软件版本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收到硬件版本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主控已取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询下一条记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>个人信息数据: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全身成分数据: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>节段数据: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阻抗数据: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>成分仪拒绝传输数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收到批量数据！！！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体成分仪空闲,型号:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体成分仪已进入主控模式,发送人员信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体成分仪正在测量体重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体重测量完毕</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在测量体成分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试完毕,有新数据尚未读取</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在查询数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据查询完毕,有数据可传输</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>批量传输模式下,一条数据已传完,继续传输数据……</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据传输完毕,无新数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体重测量失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体成分测量失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体成分仪正常待机,型号:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>进入主控模式失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主控取消失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>成功接收测试者信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收测试者信息失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无回复或其他情况</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>串口已连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>串口未连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体成分仪通讯协议测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询仪器状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC主控开始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发模拟个人基本信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收成分仪个人基本信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收成分仪全身测试数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收成分仪节段测试数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收成分仪阻抗数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消PC主控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询体成分仪软件版本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询体成分仪硬件版本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>向成分仪发减衣服重量(衣服重量)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>串口指令</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始主控测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发送模拟人员信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>要求批量传输</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始批量传输</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结束批量传输</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出阻抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消主控测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误的命令</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网口指令</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发送指令</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清空指令</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清空信号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接仪器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手动刷新串口状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手动刷新网口状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>串口状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网口状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>指令</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>指令(hex)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收的信号(hex)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收的信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未选择串口,请在&apos;连接与设置-端口设置-扫描串口&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>串口打开出错！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>串口打开出错,请检查接口状态或更换串口号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>串口打开成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在连接中,请稍等……</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已断开,停止接收仪器信号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已串口已关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>断开TCP连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网口已关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>将全部测试数据存入数据库---------------------------</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网口未打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网口已连接</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>textencoding</name>
    <message>
        <source>简体中文 (GB18030)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>繁体中文 (Big5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>西欧文字 (Windows-1252)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中欧文字 (Windows-1250)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>西里尔文字 (Windows-1251)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日文 (Shift_JIS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>韩文 (EUC-KR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unicode (UTF-8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统编码 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tls</name>
    <message>
        <source>服务器的证书不受信任(自签名或签发机构未知)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器的证书已过期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器的证书尚未生效(请检查本机的日期和时间)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器的证书不是为这个地址签发的</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器的证书已被吊销</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器的证书无法验证(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>证书文件“%1”无法读取:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>证书文件“%1”中没有证书</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>安全连接被拒绝:%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>upload</name>
    <message>
        <source>ftp:端口号无效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ftp:IP地址无效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP服务器IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP服务器用户名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP服务器密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP上传路径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报告图片文件名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结果数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报告图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器认为请求无效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器要求登录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器拒绝访问</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器上没有这个地址,请检查上传地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这个地址不接受上传,请检查上传地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器等待请求超时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据太大,服务器不接受</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器内部出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器前面的网关出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器暂时无法服务,请稍后再试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器前面的网关等待超时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器把请求转到了别处,请检查上传地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器不接受这个请求</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器在回答之前关闭了连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>找不到服务器,请检查地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接服务器超时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络不通</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器不接受用户名或密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器回答“%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>,服务器上没有上传文件夹%1,请检查FTP上传路径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>,FTP服务器自己的磁盘无法写入(可能已满)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>,FTP用户在这个文件夹没有写入权限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>。服务器上可能留下了不完整的文件%1,请删除它或重新上传</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接被拒绝:这个地址和端口上没有服务器应答</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据连接失败:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器不接受用户名或密码,服务器回答“%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>。服务器上可能留下了空文件%1,请删除它或重新上传</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器只接受加密的连接(FTPS),本程序以普通FTP上传,服务器回答“%1”</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>upload::ResultUploads</name>
    <message>
        <source>无post上传地址,不上传</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有测试编号为%1的结果,不上传</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结果%1无法读取,不上传:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结果%1没有保存的报告图片,图片未上传</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ftp:IP地址为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ftp:端口号为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ftp:服务器用户为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ftp:服务器密码为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ftp:服务器路径不可读</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP上传中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据上传成功!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post上传失败:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报告图片上传成功!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报告图片上传失败:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报告FTP上传成功!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报告图片上传失败!请检查FTP连接:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结果数据没有上传,报告图片也没有上传</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传报告图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报告图片文件名</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>upload::Uploader</name>
    <message>
        <source>报告图片%1无法读取:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器的回答为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器的回答不是%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>,服务器回答“%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器%1没有接收%2:%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器%1在%2秒内没有回答,不知道它是否收到了%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器%1在%2秒内没有回答,%3没有上传</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器%1在%2秒内没有回答</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>,%1没有发出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已取消:%1已开始发送,服务器%2没有确认收到,不知道它收到了多少</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>,没有确认收到%1(共%2字节),不知道它收到了多少</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已取消:%1已发出,没有等到服务器%2的回答,不知道它是否收到了</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已取消:没有等到服务器%1的回答,不知道它是否收到了%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器%1在确认收到%2之前关闭了连接,不知道它收到了多少</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接在服务器%1确认收到%2之前中断(%3),不知道它收到了多少</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器%1在%2秒内没有回答,%3没有发出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器%1的回答没有收完整,连接就中断了,不知道它是否收到了%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器%1在回答之前关闭了连接,不知道它是否收到了%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接在服务器%1回答之前中断(%2),不知道它是否收到了%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>userdlg</name>
    <message>
        <source>用户列表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部用户列表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入姓名或编号查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>搜索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入人员</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出人员</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有所选用户！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除用户</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>你确定删除所选用户吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在删除数据，请等待...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除失败: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>CSV文件</translation>
    </message>
    <message>
        <source>Files (*.csv)</source>
        <translation>CSV文件 (*.csv)</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件无法打开!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在导出数据，请等待...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出失败: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择CSV文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在导入数据，请等待...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入失败,没有保存任何人员: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入数据完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人员数据导入完成!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 行: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所选用户中有的还没有从数据库读出(数据库正被其他程序使用),没有删除任何用户。请稍后再试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已取消,没有导出任何数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出数据成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>信息已保存在%1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>已取消,已删除 %n 条</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已删除 %n 条记录</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已导出 %n 条</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已取消,已导入 %n 条</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1,%2,%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>导入 %n 人</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已存在 %n 人</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>跳过 %n 行</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>另有 %n 行未列出</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
