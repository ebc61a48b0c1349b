<?xml version='1.0' encoding='UTF-8'?>
<tileset version="1.8" name="tiles_5" tilecount="396" tilewidth="52" tileheight="52" spacing="4" margin="2" columns="24">
 <image source="../images/1x/tiles_5.png" width="1344" height="952" />
 <tile id="92">
  <properties>
   <property name="drawn" value="0,44,52,8" />
  </properties>
 </tile>
 <tile id="94">
  <properties>
   <property name="drawn" value="0,0,52,38" />
  </properties>
 </tile>
 <tile id="95">
  <properties>
   <property name="drawn" value="48,48,4,4" />
  </properties>
 </tile>
 <tile id="98">
  <properties>
   <property name="drawn" value="0,0,26,38" />
  </properties>
 </tile>
 <tile id="101">
  <properties>
   <property name="drawn" value="26,0,26,36" />
  </properties>
 </tile>
 <tile id="102">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="104">
  <properties>
   <property name="drawn" value="0,0,52,38" />
  </properties>
 </tile>
 <tile id="105">
  <properties>
   <property name="drawn" value="44,48,8,4" />
  </properties>
 </tile>
 <tile id="108">
  <properties>
   <property name="drawn" value="0,0,16,12" />
  </properties>
 </tile>
 <tile id="111">
  <properties>
   <property name="drawn" value="44,0,8,10" />
  </properties>
 </tile>
 <tile id="112">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="114">
  <properties>
   <property name="drawn" value="0,0,52,36" />
  </properties>
 </tile>
 <tile id="116">
  <properties>
   <property name="drawn" value="0,0,52,38" />
  </properties>
 </tile>
 <tile id="118">
  <properties>
   <property name="drawn" value="0,0,52,38" />
  </properties>
 </tile>
 <tile id="119">
  <properties>
   <property name="drawn" value="0,48,52,4" />
  </properties>
 </tile>
 <tile id="121">
  <properties>
   <property name="drawn" value="0,0,52,36" />
  </properties>
 </tile>
 <tile id="124">
  <properties>
   <property name="drawn" value="0,0,26,36" />
  </properties>
 </tile>
 <tile id="127">
  <properties>
   <property name="drawn" value="16,0,36,24" />
  </properties>
 </tile>
 <tile id="128">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="130">
  <properties>
   <property name="drawn" value="0,0,48,36" />
  </properties>
 </tile>
 <tile id="133">
  <properties>
   <property name="drawn" value="0,0,18,10" />
  </properties>
 </tile>
 <tile id="135">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="136">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="138">
  <properties>
   <property name="drawn" value="0,0,52,24" />
  </properties>
 </tile>
 <tile id="140">
  <properties>
   <property name="drawn" value="0,0,52,36" />
  </properties>
 </tile>
 <tile id="142">
  <properties>
   <property name="drawn" value="0,0,52,36" />
  </properties>
 </tile>
 <tile id="144">
  <properties>
   <property name="drawn" value="0,0,52,46" />
  </properties>
 </tile>
 <tile id="147">
  <properties>
   <property name="drawn" value="0,0,36,32" />
  </properties>
 </tile>
 <tile id="150">
  <properties>
   <property name="drawn" value="10,0,42,28" />
  </properties>
 </tile>
 <tile id="151">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="153">
  <properties>
   <property name="drawn" value="0,0,52,38" />
  </properties>
 </tile>
 <tile id="156">
  <properties>
   <property name="drawn" value="8,0,26,12" />
  </properties>
 </tile>
 <tile id="159">
  <properties>
   <property name="drawn" value="14,0,22,10" />
  </properties>
 </tile>
 <tile id="160">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="162">
  <properties>
   <property name="drawn" value="4,0,48,36" />
  </properties>
 </tile>
 <tile id="164">
  <properties>
   <property name="drawn" value="0,0,52,46" />
  </properties>
 </tile>
 <tile id="166">
  <properties>
   <property name="drawn" value="0,0,52,46" />
  </properties>
 </tile>
 <tile id="167">
  <properties>
   <property name="drawn" value="0,44,52,8" />
  </properties>
 </tile>
 <tile id="169">
  <properties>
   <property name="drawn" value="0,0,52,42" />
  </properties>
 </tile>
 <tile id="172">
  <properties>
   <property name="drawn" value="0,0,42,28" />
  </properties>
 </tile>
 <tile id="175">
  <properties>
   <property name="drawn" value="12,0,40,36" />
  </properties>
 </tile>
 <tile id="176">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="178">
  <properties>
   <property name="drawn" value="0,0,52,34" />
  </properties>
 </tile>
 <tile id="181">
  <properties>
   <property name="drawn" value="12,0,20,8" />
  </properties>
 </tile>
 <tile id="184">
  <properties>
   <property name="drawn" value="20,0,32,12" />
  </properties>
 </tile>
 <tile id="185">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="187">
  <properties>
   <property name="drawn" value="0,0,52,38" />
  </properties>
 </tile>
 <tile id="189">
  <properties>
   <property name="drawn" value="0,0,52,42" />
  </properties>
 </tile>
 <tile id="191">
  <properties>
   <property name="drawn" value="0,0,52,42" />
  </properties>
 </tile>
 <tile id="193">
  <properties>
   <property name="drawn" value="0,0,52,38" />
  </properties>
 </tile>
 <tile id="196">
  <properties>
   <property name="drawn" value="0,0,38,26" />
  </properties>
 </tile>
 <tile id="199">
  <properties>
   <property name="drawn" value="22,0,30,34" />
  </properties>
 </tile>
 <tile id="200">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="202">
  <properties>
   <property name="drawn" value="0,0,52,28" />
  </properties>
 </tile>
 <tile id="207">
  <properties>
   <property name="drawn" value="28,0,24,10" />
  </properties>
 </tile>
 <tile id="208">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="210">
  <properties>
   <property name="drawn" value="0,0,52,36" />
  </properties>
 </tile>
 <tile id="212">
  <properties>
   <property name="drawn" value="0,0,52,38" />
  </properties>
 </tile>
 <tile id="214">
  <properties>
   <property name="drawn" value="0,0,52,38" />
  </properties>
 </tile>
 <tile id="215">
  <properties>
   <property name="drawn" value="0,44,52,8" />
  </properties>
 </tile>
 <tile id="217">
  <properties>
   <property name="drawn" value="0,0,52,38" />
  </properties>
 </tile>
 <tile id="220">
  <properties>
   <property name="drawn" value="0,0,38,34" />
  </properties>
 </tile>
 <tile id="223">
  <properties>
   <property name="drawn" value="30,0,22,38" />
  </properties>
 </tile>
 <tile id="224">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="226">
  <properties>
   <property name="drawn" value="0,0,52,34" />
  </properties>
 </tile>
 <tile id="229">
  <properties>
   <property name="drawn" value="0,0,2,8" />
  </properties>
 </tile>
 <tile id="232">
  <properties>
   <property name="drawn" value="34,0,18,12" />
  </properties>
 </tile>
 <tile id="233">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="235">
  <properties>
   <property name="drawn" value="0,0,52,38" />
  </properties>
 </tile>
 <tile id="237">
  <properties>
   <property name="drawn" value="0,0,52,38" />
  </properties>
 </tile>
 <tile id="239">
  <properties>
   <property name="drawn" value="0,0,52,38" />
  </properties>
 </tile>
 <tile id="240">
  <properties>
   <property name="drawn" value="44,0,8,52" />
  </properties>
 </tile>
 <tile id="241">
  <properties>
   <property name="drawn" value="0,0,28,52" />
  </properties>
 </tile>
 <tile id="242">
  <properties>
   <property name="drawn" value="44,14,8,38" />
  </properties>
 </tile>
 <tile id="243">
  <properties>
   <property name="drawn" value="0,14,28,38" />
  </properties>
 </tile>
 <tile id="244">
  <properties>
   <property name="drawn" value="0,30,28,22" />
  </properties>
 </tile>
 <tile id="245">
  <properties>
   <property name="drawn" value="0,0,28,22" />
  </properties>
 </tile>
 <tile id="246">
  <properties>
   <property name="drawn" value="44,0,8,52" />
  </properties>
 </tile>
 <tile id="247">
  <properties>
   <property name="drawn" value="0,0,28,52" />
  </properties>
 </tile>
 <tile id="248">
  <properties>
   <property name="drawn" value="44,14,8,38" />
  </properties>
 </tile>
 <tile id="249">
  <properties>
   <property name="drawn" value="0,14,28,38" />
  </properties>
 </tile>
 <tile id="250">
  <properties>
   <property name="drawn" value="0,30,28,22" />
  </properties>
 </tile>
 <tile id="251">
  <properties>
   <property name="drawn" value="0,0,28,22" />
  </properties>
 </tile>
 <tile id="252">
  <properties>
   <property name="drawn" value="42,0,10,52" />
  </properties>
 </tile>
 <tile id="253">
  <properties>
   <property name="drawn" value="0,0,28,52" />
  </properties>
 </tile>
 <tile id="254">
  <properties>
   <property name="drawn" value="42,14,10,38" />
  </properties>
 </tile>
 <tile id="255">
  <properties>
   <property name="drawn" value="0,14,28,38" />
  </properties>
 </tile>
 <tile id="256">
  <properties>
   <property name="drawn" value="0,30,28,22" />
  </properties>
 </tile>
 <tile id="257">
  <properties>
   <property name="drawn" value="0,0,28,22" />
  </properties>
 </tile>
 <tile id="258">
  <properties>
   <property name="drawn" value="42,0,10,52" />
  </properties>
 </tile>
 <tile id="259">
  <properties>
   <property name="drawn" value="0,0,28,52" />
  </properties>
 </tile>
 <tile id="260">
  <properties>
   <property name="drawn" value="42,14,10,38" />
  </properties>
 </tile>
 <tile id="261">
  <properties>
   <property name="drawn" value="0,14,28,38" />
  </properties>
 </tile>
 <tile id="262">
  <properties>
   <property name="drawn" value="0,30,28,22" />
  </properties>
 </tile>
 <tile id="263">
  <properties>
   <property name="drawn" value="0,0,28,22" />
  </properties>
 </tile>
 <tile id="264">
  <properties>
   <property name="drawn" value="0,26,52,26" />
  </properties>
 </tile>
 <tile id="265">
  <properties>
   <property name="drawn" value="0,0,52,18" />
  </properties>
 </tile>
 <tile id="266">
  <properties>
   <property name="drawn" value="30,26,22,26" />
  </properties>
 </tile>
 <tile id="267">
  <properties>
   <property name="drawn" value="0,26,22,26" />
  </properties>
 </tile>
 <tile id="268">
  <properties>
   <property name="drawn" value="0,26,52,26" />
  </properties>
 </tile>
 <tile id="269">
  <properties>
   <property name="drawn" value="0,0,52,18" />
  </properties>
 </tile>
 <tile id="270">
  <properties>
   <property name="drawn" value="30,26,22,26" />
  </properties>
 </tile>
 <tile id="271">
  <properties>
   <property name="drawn" value="0,26,22,26" />
  </properties>
 </tile>
 <tile id="272">
  <properties>
   <property name="drawn" value="0,26,52,26" />
  </properties>
 </tile>
 <tile id="273">
  <properties>
   <property name="drawn" value="0,0,52,18" />
  </properties>
 </tile>
 <tile id="274">
  <properties>
   <property name="drawn" value="30,26,22,26" />
  </properties>
 </tile>
 <tile id="275">
  <properties>
   <property name="drawn" value="0,26,22,26" />
  </properties>
 </tile>
 <tile id="276">
  <properties>
   <property name="drawn" value="0,26,52,26" />
  </properties>
 </tile>
 <tile id="277">
  <properties>
   <property name="drawn" value="0,0,52,18" />
  </properties>
 </tile>
 <tile id="278">
  <properties>
   <property name="drawn" value="30,26,22,26" />
  </properties>
 </tile>
 <tile id="279">
  <properties>
   <property name="drawn" value="0,26,22,26" />
  </properties>
 </tile>
 <tile id="280">
  <properties>
   <property name="drawn" value="46,48,6,4" />
  </properties>
 </tile>
 <tile id="281">
  <properties>
   <property name="drawn" value="0,48,36,4" />
  </properties>
 </tile>
 <tile id="282">
  <properties>
   <property name="drawn" value="42,0,10,36" />
  </properties>
 </tile>
 <tile id="283">
  <properties>
   <property name="drawn" value="0,0,36,36" />
  </properties>
 </tile>
 <tile id="284">
  <properties>
   <property name="drawn" value="42,28,10,24" />
  </properties>
 </tile>
 <tile id="285">
  <properties>
   <property name="drawn" value="0,28,24,24" />
  </properties>
 </tile>
 <tile id="286">
  <properties>
   <property name="drawn" value="42,0,10,16" />
  </properties>
 </tile>
 <tile id="287">
  <properties>
   <property name="drawn" value="0,0,24,18" />
  </properties>
 </tile>
 <tile id="288">
  <properties>
   <property name="drawn" value="36,42,16,10" />
  </properties>
 </tile>
 <tile id="289">
  <properties>
   <property name="drawn" value="0,40,30,12" />
  </properties>
 </tile>
 <tile id="290">
  <properties>
   <property name="drawn" value="36,0,16,18" />
  </properties>
 </tile>
 <tile id="291">
  <properties>
   <property name="drawn" value="0,0,34,22" />
  </properties>
 </tile>
 <tile id="292">
  <properties>
   <property name="drawn" value="0,38,52,14" />
  </properties>
 </tile>
 <tile id="293">
  <properties>
   <property name="drawn" value="0,0,52,8" />
  </properties>
 </tile>
 <tile id="294">
  <properties>
   <property name="drawn" value="38,0,14,52" />
  </properties>
 </tile>
 <tile id="295">
  <properties>
   <property name="drawn" value="0,0,8,52" />
  </properties>
 </tile>
 <tile id="296">
  <properties>
   <property name="drawn" value="40,40,12,12" />
  </properties>
 </tile>
 <tile id="297">
  <properties>
   <property name="drawn" value="40,40,12,12" />
  </properties>
 </tile>
 <tile id="298">
  <properties>
   <property name="drawn" value="38,38,14,14" />
  </properties>
 </tile>
 <tile id="299">
  <properties>
   <property name="drawn" value="40,40,12,12" />
  </properties>
 </tile>
 <tile id="300">
  <properties>
   <property name="drawn" value="0,38,52,14" />
  </properties>
 </tile>
 <tile id="301">
  <properties>
   <property name="drawn" value="38,0,14,52" />
  </properties>
 </tile>
 <tile id="302">
  <properties>
   <property name="drawn" value="40,40,12,12" />
  </properties>
 </tile>
 <tile id="303">
  <properties>
   <property name="drawn" value="40,40,12,12" />
  </properties>
 </tile>
 <tile id="304">
  <properties>
   <property name="drawn" value="38,38,14,14" />
  </properties>
 </tile>
 <tile id="305">
  <properties>
   <property name="drawn" value="40,40,12,12" />
  </properties>
 </tile>
 <tile id="306">
  <properties>
   <property name="drawn" value="0,38,52,14" />
  </properties>
 </tile>
 <tile id="307">
  <properties>
   <property name="drawn" value="38,0,14,52" />
  </properties>
 </tile>
 <tile id="308">
  <properties>
   <property name="drawn" value="38,38,14,14" />
  </properties>
 </tile>
 <tile id="309">
  <properties>
   <property name="drawn" value="38,38,14,14" />
  </properties>
 </tile>
 <tile id="310">
  <properties>
   <property name="drawn" value="38,38,14,14" />
  </properties>
 </tile>
 <tile id="311">
  <properties>
   <property name="drawn" value="38,38,14,14" />
  </properties>
 </tile>
 <tile id="312">
  <properties>
   <property name="drawn" value="0,40,52,12" />
  </properties>
 </tile>
 <tile id="313">
  <properties>
   <property name="drawn" value="40,0,12,52" />
  </properties>
 </tile>
 <tile id="314">
  <properties>
   <property name="drawn" value="40,40,12,12" />
  </properties>
 </tile>
 <tile id="315">
  <properties>
   <property name="drawn" value="40,40,12,12" />
  </properties>
 </tile>
 <tile id="316">
  <properties>
   <property name="drawn" value="38,38,14,14" />
  </properties>
 </tile>
 <tile id="317">
  <properties>
   <property name="drawn" value="46,46,6,6" />
  </properties>
 </tile>
 <tile id="318">
  <properties>
   <property name="drawn" value="0,2,52,50" />
  </properties>
 </tile>
 <tile id="320">
  <properties>
   <property name="drawn" value="0,2,52,50" />
  </properties>
 </tile>
 <tile id="322">
  <properties>
   <property name="drawn" value="0,2,52,50" />
  </properties>
 </tile>
 <tile id="324">
  <properties>
   <property name="drawn" value="0,2,52,50" />
  </properties>
 </tile>
 <tile id="328">
  <properties>
   <property name="drawn" value="2,0,50,52" />
  </properties>
 </tile>
 <tile id="329">
  <properties>
   <property name="drawn" value="0,0,50,52" />
  </properties>
 </tile>
 <tile id="332">
  <properties>
   <property name="drawn" value="50,48,2,4" />
  </properties>
 </tile>
 <tile id="333">
  <properties>
   <property name="drawn" value="0,40,52,12" />
  </properties>
 </tile>
 <tile id="334">
  <properties>
   <property name="drawn" value="0,40,52,12" />
  </properties>
 </tile>
 <tile id="335">
  <properties>
   <property name="drawn" value="0,48,2,4" />
  </properties>
 </tile>
 <tile id="336">
  <properties>
   <property name="drawn" value="50,0,2,20" />
  </properties>
 </tile>
 <tile id="337">
  <properties>
   <property name="drawn" value="0,0,52,26" />
  </properties>
 </tile>
 <tile id="338">
  <properties>
   <property name="drawn" value="0,0,52,26" />
  </properties>
 </tile>
 <tile id="339">
  <properties>
   <property name="drawn" value="0,0,2,20" />
  </properties>
 </tile>
 <tile id="340">
  <properties>
   <property name="drawn" value="46,40,6,12" />
  </properties>
 </tile>
 <tile id="341">
  <properties>
   <property name="drawn" value="0,34,52,18" />
  </properties>
 </tile>
 <tile id="342">
  <properties>
   <property name="drawn" value="0,34,52,18" />
  </properties>
 </tile>
 <tile id="343">
  <properties>
   <property name="drawn" value="0,38,12,14" />
  </properties>
 </tile>
 <tile id="344">
  <properties>
   <property name="drawn" value="46,0,6,2" />
  </properties>
 </tile>
 <tile id="345">
  <properties>
   <property name="drawn" value="0,0,52,2" />
  </properties>
 </tile>
 <tile id="346">
  <properties>
   <property name="drawn" value="0,0,52,4" />
  </properties>
 </tile>
 <tile id="347">
  <properties>
   <property name="drawn" value="0,0,10,4" />
  </properties>
 </tile>
 <tile id="348">
  <properties>
   <property name="drawn" value="24,26,22,26" />
  </properties>
 </tile>
 <tile id="349">
  <properties>
   <property name="drawn" value="0,2,52,50" />
  </properties>
 </tile>
 <tile id="350">
  <properties>
   <property name="drawn" value="0,0,38,52" />
  </properties>
 </tile>
 <tile id="351">
  <properties>
   <property name="drawn" value="8,34,20,18" />
  </properties>
 </tile>
 <tile id="352">
  <properties>
   <property name="drawn" value="26,0,26,52" />
  </properties>
 </tile>
 <tile id="353">
  <properties>
   <property name="drawn" value="0,0,42,52" />
  </properties>
 </tile>
 <tile id="354">
  <properties>
   <property name="drawn" value="6,0,46,52" />
  </properties>
 </tile>
 <tile id="356">
  <properties>
   <property name="drawn" value="0,0,20,30" />
  </properties>
 </tile>
 <tile id="358">
  <properties>
   <property name="drawn" value="48,26,4,26" />
  </properties>
 </tile>
 <tile id="359">
  <properties>
   <property name="drawn" value="0,26,28,26" />
  </properties>
 </tile>
 <tile id="360">
  <properties>
   <property name="drawn" value="22,0,30,52" />
  </properties>
 </tile>
 <tile id="362">
  <properties>
   <property name="drawn" value="0,18,12,34" />
  </properties>
 </tile>
 <tile id="363">
  <properties>
   <property name="drawn" value="22,0,30,52" />
  </properties>
 </tile>
 <tile id="365">
  <properties>
   <property name="drawn" value="0,0,28,52" />
  </properties>
 </tile>
 <tile id="366">
  <properties>
   <property name="drawn" value="36,10,16,18" />
  </properties>
 </tile>
 <tile id="367">
  <properties>
   <property name="drawn" value="0,4,52,48" />
  </properties>
 </tile>
 <tile id="368">
  <properties>
   <property name="drawn" value="0,26,32,26" />
  </properties>
 </tile>
 <tile id="369">
  <properties>
   <property name="drawn" value="0,14,52,38" />
  </properties>
 </tile>
 <tile id="373">
  <properties>
   <property name="drawn" value="4,0,44,52" />
  </properties>
 </tile>
 <tile id="374">
  <properties>
   <property name="drawn" value="22,26,18,26" />
  </properties>
 </tile>
 <tile id="375">
  <properties>
   <property name="drawn" value="6,0,46,52" />
  </properties>
 </tile>
 <tile id="376">
  <properties>
   <property name="drawn" value="10,0,34,52" />
  </properties>
 </tile>
 <tile id="377">
  <properties>
   <property name="drawn" value="10,26,42,26" />
  </properties>
 </tile>
 <tile id="378">
  <properties>
   <property name="drawn" value="6,0,42,52" />
  </properties>
 </tile>
 <tile id="379">
  <properties>
   <property name="drawn" value="2,0,48,52" />
  </properties>
 </tile>
 <tile id="380">
  <properties>
   <property name="drawn" value="0,8,50,44" />
  </properties>
 </tile>
 <tile id="381">
  <properties>
   <property name="drawn" value="6,6,40,46" />
  </properties>
 </tile>
 <tile id="382">
  <properties>
   <property name="drawn" value="2,20,48,32" />
  </properties>
 </tile>
 <tile id="383">
  <properties>
   <property name="drawn" value="0,8,52,44" />
  </properties>
 </tile>
 <tile id="384">
  <properties>
   <property name="drawn" value="2,28,46,24" />
  </properties>
 </tile>
 <tile id="385">
  <properties>
   <property name="drawn" value="10,0,34,52" />
  </properties>
 </tile>
 <tile id="386">
  <properties>
   <property name="drawn" value="6,0,36,52" />
  </properties>
 </tile>
 <tile id="387">
  <properties>
   <property name="drawn" value="4,0,46,52" />
  </properties>
 </tile>
 <tile id="388">
  <properties>
   <property name="drawn" value="6,0,28,22" />
  </properties>
 </tile>
 <tile id="389">
  <properties>
   <property name="drawn" value="0,2,52,50" />
  </properties>
 </tile>
 <tile id="390">
  <properties>
   <property name="drawn" value="2,0,48,52" />
  </properties>
 </tile>
 <tile id="391">
  <properties>
   <property name="drawn" value="20,0,10,44" />
  </properties>
 </tile>
 <tile id="393">
  <properties>
   <property name="drawn" value="4,6,44,40" />
  </properties>
 </tile>
 <tile id="394">
  <properties>
   <property name="drawn" value="2,6,46,40" />
  </properties>
 </tile>
 <tile id="395">
  <properties>
   <property name="drawn" value="4,2,42,46" />
  </properties>
 </tile>
</tileset>
